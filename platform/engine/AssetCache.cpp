/*
 * Looks up each asset in a process-wide map by its exact path and, on a miss, reads it through the
 * current source, parses it and stores the outcome. A failed load is stored as a null entry, so
 * later requests answer null without reading or logging again until Clear empties the maps.
 * Sprites have no map of their own and are found inside their cached atlas. The maps have no lock,
 * so calls must not overlap on different threads.
 */
#include "platform/engine/AssetCache.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/text/FontAsset.h"

namespace plat {

namespace {
struct Cache {
    // The transparent std::less<> lets find take a string_view; a string is built just for an
    // insert.
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> json;
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;
    std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> fonts;
    std::unique_ptr<FontAsset> defaultFont;
};
Cache& C() {
    static Cache c;
    return c;
}
// Keeps the trailing slash, so "Fonts/a.json" gives "Fonts/"; a path with no slash gives an empty
// folder.
std::string Folder(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string{} : std::string(path.substr(0, slash + 1));
}
}  // namespace

std::shared_ptr<const nlohmann::json> AssetCache::GetJson(std::string_view assetPath) {
    auto& c = C();
    if (auto it = c.json.find(assetPath); it != c.json.end()) return it->second;
    std::shared_ptr<const nlohmann::json> result;
    auto text = AssetSource::Current().ReadText(assetPath);
    if (!text) {
        Log::Error("Asset '{}' is missing.", assetPath);
    } else {
        auto doc = JsonReader::ParseOrDiscard(*text, assetPath);
        if (doc.is_discarded()) {
            Log::Error("Asset '{}' is not valid JSON.", assetPath);
        } else {
            result = std::make_shared<const nlohmann::json>(std::move(doc));
        }
    }
    c.json.emplace(std::string(assetPath), result);
    return result;
}

const SpriteAtlas* AssetCache::GetAtlas(std::string_view assetPath) {
    auto& c = C();
    if (auto it = c.atlases.find(assetPath); it != c.atlases.end()) return it->second.get();
    std::unique_ptr<SpriteAtlas> atlas;
    if (auto text = AssetSource::Current().ReadText(assetPath)) {
        atlas = SpriteAtlas::Parse(*text, std::string(assetPath));
    } else {
        Log::Error("Sprite atlas '{}' is missing.", assetPath);
    }
    // Taken before the move empties atlas; it stays valid until Clear frees the entry.
    const SpriteAtlas* raw = atlas.get();
    c.atlases.emplace(std::string(assetPath), std::move(atlas));
    return raw;
}

const Sprite* AssetCache::GetSprite(std::string_view reference) {
    const auto hash = reference.find('#');
    if (hash == std::string_view::npos) {
        Log::Error("Sprite reference '{}' must be \"atlasPath#spriteName\".", reference);
        return nullptr;
    }
    // For "ui.json#ok" the atlas path is "ui.json" and the sprite name is "ok".
    const SpriteAtlas* atlas = GetAtlas(reference.substr(0, hash));
    if (!atlas) return nullptr;
    const Sprite* s = atlas->GetSprite(reference.substr(hash + 1));
    if (!s) Log::Warning("Sprite '{}' is not in atlas '{}'.", reference.substr(hash + 1), atlas->path());
    return s;
}

const FontAsset* AssetCache::GetFont(std::string_view assetPath) {
    return GetSharedFont(assetPath).get();
}

std::shared_ptr<const FontAsset> AssetCache::GetSharedFont(std::string_view assetPath) {
    auto& c = C();
    if (auto it = c.fonts.find(assetPath); it != c.fonts.end()) return it->second;
    std::shared_ptr<FontAsset> font;
    if (auto text = AssetSource::Current().ReadText(assetPath)) {
        const std::string folder = Folder(assetPath);
        // File names the parser asks for are resolved relative to the font asset's own folder.
        font = FontAsset::Parse(*text, std::string(assetPath), [&](const std::string& f) {
            return AssetSource::Current().ResolveFile(folder + f);
        });
    } else {
        Log::Error("Font '{}' is missing.", assetPath);
    }
    c.fonts.emplace(std::string(assetPath), font);
    return font;
}

const FontAsset* AssetCache::DefaultFont() {
    auto& c = C();
    if (!c.defaultFont) c.defaultFont = FontAsset::SystemDefault();
    return c.defaultFont.get();
}

// Frees the atlases and drops the cache's shares in the fonts, so raw pointers from GetAtlas,
// GetSprite and GetFont must be fetched again. The default font is kept.
void AssetCache::Clear() {
    auto& c = C();
    c.json.clear();
    c.atlases.clear();
    c.fonts.clear();
}

}  // namespace plat
