/*
 * Answers requests for text and for file paths by passing them to the resource module, turning a
 * missing file into nullopt for text and an empty string for a path.
 */
#include "platform/framework/resource/ResourceAssetSource.h"

#include "platform/framework/resource/ResourceModule.h"

namespace plat {

std::optional<std::string> ResourceAssetSource::ReadText(std::string_view assetPath) {
    auto bytes = m_resources.ReadFileBytes(std::string(assetPath), nullptr);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string ResourceAssetSource::ResolveFile(std::string_view assetPath) {
    auto path = m_resources.ResolveFile(std::string(assetPath));
    return path ? path->string() : std::string();
}

}  // namespace plat
