#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Where the engine reads assets by logical path ("Assets/GameMain/UI/UIForms/X.json"). The default
// reads from a content root folder; the resource module can install its own.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The file's bytes, or nullopt when it is missing (the caller logs).
    virtual std::optional<std::string> ReadText(std::string_view assetPath) = 0;
    // A file system path for libraries that open files themselves (images, fonts); empty when missing.
    virtual std::string ResolveFile(std::string_view assetPath) = 0;

    static AssetSource& Current();
    static void SetCurrent(std::shared_ptr<AssetSource> source);
    // Shorthand: a folder-backed source at `root` becomes current.
    static void SetContentRoot(std::string root);
};

// Reads assets from files under a root folder.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string root) : m_root(std::move(root)) {}
    std::optional<std::string> ReadText(std::string_view assetPath) override;
    std::string ResolveFile(std::string_view assetPath) override;
    const std::string& root() const { return m_root; }

private:
    std::string m_root;
};

}  // namespace plat
