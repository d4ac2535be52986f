#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Utility/AssetLoadCache.h"

namespace plat {
class FontAsset;
}

namespace Varnel {

// A font material asset: one of a font's looks, read from {"name": "French dark", "font": "French"}.
// The look itself (colour, outline) is the material of that name inside the font asset.
struct FontMaterialAsset {
    std::string name;
    std::string fontName;
};

// The font cache: the seven fonts of the game's languages and their eleven materials each.
class FontLoadManage {
public:
    static const std::vector<std::string> FontNames;
    static const std::vector<std::string> FontMaterialNames;

    static void LoadFont(const std::string& fontName, std::function<void()> callback = nullptr);
    static void LoadMaterial(const std::string& materialName, std::function<void()> callback = nullptr);
    static const plat::FontAsset* GetFont(const std::string& fontName);
    static std::shared_ptr<const FontMaterialAsset> GetFontMaterial(const std::string& materialName);
    static bool IsPreloadReady() { return Fonts().IsPreloadReady() && Materials().IsPreloadReady(); }
    static void LoadDefaultFontAndMaterial();

    static AssetLoadCache<const plat::FontAsset>& Fonts();
    static AssetLoadCache<const FontMaterialAsset>& Materials();
};

}  // namespace Varnel
