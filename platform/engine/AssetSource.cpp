#include "platform/engine/AssetSource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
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
