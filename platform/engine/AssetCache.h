#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace plat {

class FontAsset;
class Sprite;
class SpriteAtlas;

// Engine assets loaded once by logical path through the current AssetSource: templates (parsed JSON),
// sprite atlases and fonts. Failures are logged once and answer null.
class AssetCache {
public:
    static std::shared_ptr<const nlohmann::json> GetJson(std::string_view assetPath);
    static const SpriteAtlas* GetAtlas(std::string_view assetPath);
    // "atlasPath#spriteName"; null when either is missing.
    static const Sprite* GetSprite(std::string_view reference);
    static const FontAsset* GetFont(std::string_view assetPath);
    // The same font with a share in it: a holder that outlives the cache (Clear) keeps a live font.
    static std::shared_ptr<const FontAsset> GetSharedFont(std::string_view assetPath);
    // The font used when a text names none (the system chain).
    static const FontAsset* DefaultFont();
    static void Clear();
};

}  // namespace plat
