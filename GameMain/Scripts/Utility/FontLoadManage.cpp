/*
 * Keeps two caches, one of parsed fonts and one of small records that tie a material name to its
 * font's name. AssetUtility turns a name into an asset path, and the load and get calls both go
 * through that path, so they meet at the same entry. LoadDefaultFontAndMaterial requests the whole
 * set up front without callbacks, and IsPreloadReady then reports on both caches together.
 */
#include "GameMain/Scripts/Utility/FontLoadManage.h"

#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/text/FontAsset.h"

namespace Varnel {

// Each entry serves twice: as the name of a font asset and as the first part of its material
// names, so renaming one changes both lookups.
const std::vector<std::string> FontLoadManage::FontNames = {"MontserratAlternates-Black-11",
                                                            "Hindi",
                                                            "Arabic",
                                                            "French",
                                                            "CangErYuMoW04-CN-Min",
                                                            "ChineseTraditional",
                                                            "Vietnamese"};

// The leading space belongs to the suffix, since names are joined without a separator: "French" +
// " dark" gives "French dark".
const std::vector<std::string> FontLoadManage::FontMaterialNames = {
    " brown 4", " dark2",   " Atlas Material", " brown 2", " purple", " green",
    " blue",    " brown 5", " brown 3",        " dark",    " green 1"};

AssetLoadCache<const plat::FontAsset>& FontLoadManage::Fonts() {
    // The engine's asset cache parses fonts, so texts of templates and of screens share one copy; this cache
    // holds a share of each, so a font it hands out lives as long as it does (the engine's cache may be
    // cleared first).
    static AssetLoadCache<const plat::FontAsset> cache(
        "font", [](const std::string& path, const plat::TextAsset&, std::string& error) {
            // The text handed in is ignored; only the path is used, to ask the engine's cache for
            // the font.
            std::shared_ptr<const plat::FontAsset> font = plat::AssetCache::GetSharedFont(path);
            if (!font) error = "not a font";
            return font;
        });
    return cache;
}

AssetLoadCache<const FontMaterialAsset>& FontLoadManage::Materials() {
    static AssetLoadCache<const FontMaterialAsset> cache(
        "font material", [](const std::string&, const plat::TextAsset& text, std::string& error) {
            nlohmann::json doc = plat::JsonReader::ParseOrDiscard(text.Text(), "a font material");
            // The order matters: the object test comes before the key lookups, and contains()
            // before [], which on a mutable document would insert a null for a missing key.
            if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string() ||
                !doc.contains("font") || !doc["font"].is_string()) {
                error = "not a font material (a JSON object with \"name\" and \"font\")";
                return std::shared_ptr<const FontMaterialAsset>();
            }
            auto material = std::make_shared<FontMaterialAsset>();
            material->name = doc["name"].get<std::string>();
            material->fontName = doc["font"].get<std::string>();
            return std::shared_ptr<const FontMaterialAsset>(material);
        });
    return cache;
}

void FontLoadManage::LoadFont(const std::string& fontName, std::function<void()> callback) {
    // An empty callback is passed on as an empty function; wrapping it in the lambda would throw
    // std::bad_function_call when the load ends.
    Fonts().Load(AssetUtility::GetFontAsset(fontName),
                 callback ? [callback](std::shared_ptr<const plat::FontAsset>) { callback(); }
                          : std::function<void(std::shared_ptr<const plat::FontAsset>)>());
}

void FontLoadManage::LoadMaterial(const std::string& materialName, std::function<void()> callback) {
    Materials().Load(AssetUtility::GetFontMaterialAsset(materialName),
                     callback ? [callback](std::shared_ptr<const FontMaterialAsset>) { callback(); }
                              : std::function<void(std::shared_ptr<const FontMaterialAsset>)>());
}

// The pointer carries no ownership, as the share returned by Get ends with this statement; it
// stays valid only while another share, such as the cache's, exists.
const plat::FontAsset* FontLoadManage::GetFont(const std::string& fontName) {
    return Fonts().Get(AssetUtility::GetFontAsset(fontName)).get();
}

std::shared_ptr<const FontMaterialAsset> FontLoadManage::GetFontMaterial(const std::string& materialName) {
    return Materials().Get(AssetUtility::GetFontMaterialAsset(materialName));
}

// Requests 7 fonts and 7 * 11 = 77 materials.
void FontLoadManage::LoadDefaultFontAndMaterial() {
    for (const std::string& font : FontNames) {
        LoadFont(font);
        plat::Console::Log("fontName: {}", font);
        for (const std::string& suffix : FontMaterialNames) LoadMaterial(font + suffix);
    }
}

}  // namespace Varnel
