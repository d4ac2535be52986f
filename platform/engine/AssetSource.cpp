#include "platform/engine/AssetSource.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/FileReader.h"
#include "platform/core/SafeResourcePath.h"

namespace plat {

namespace {
std::shared_ptr<AssetSource>& CurrentSource() {
    static std::shared_ptr<AssetSource> source = std::make_shared<FolderAssetSource>(".");
    return source;
}
}  // namespace

AssetSource& AssetSource::Current() {
    return *CurrentSource();
}
void AssetSource::SetCurrent(std::shared_ptr<AssetSource> source) {
    if (source) CurrentSource() = std::move(source);
}
void AssetSource::SetContentRoot(std::string root) {
    CurrentSource() = std::make_shared<FolderAssetSource>(std::move(root));
}

std::optional<std::string> FolderAssetSource::ReadText(std::string_view assetPath) {
    const std::string file = ResolveFile(assetPath);
    if (file.empty()) return std::nullopt;
    // Read as the resource module reads: a file swapped for a FIFO or grown past any asset is refused.
    std::string text, error;
    if (FileReader::ReadRegular(file, FileReader::MaxContentBytes, text, error) != FileReader::Outcome::Read)
        return std::nullopt;
    return text;
}

std::string FolderAssetSource::ResolveFile(std::string_view assetPath) {
    // Asset paths stay inside the root.
    if (!IsSafeResourceName(assetPath)) return {};
    std::filesystem::path p = std::filesystem::path(m_root) / std::filesystem::path(assetPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return {};
    return p.string();
}

}  // namespace plat
