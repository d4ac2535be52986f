#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameMain/Scripts/Utility/AssetLoadCache.h"

namespace plat {
class Sprite;
class SpriteAtlas;
}  // namespace plat

namespace Varnel {

// The sprite-atlas cache: the atlases the screens and entities take sprites from, loaded during the preload.
class SpriteLoadManage {
public:
    static void LoadAtlas(const std::string& atlasName, std::function<void()> callback = nullptr);
    // Null until the atlas has arrived, or when it has no sprite of that name.
    static const plat::Sprite* Sprite(const std::string& atlasName, const std::string& spriteName);
    static const plat::SpriteAtlas* Atlas(const std::string& atlasName);
    static void UnLoadAtlas(const std::string& atlasName);
    static bool IsPreloadReady() { return Cache().IsPreloadReady(); }
    static void LoadDefaultAtlas();
    static AssetLoadCache<const plat::SpriteAtlas>& Cache();
    static const char* const DefaultAtlases[20];
};

}  // namespace Varnel
