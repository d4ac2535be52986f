/*
 * Maps a text's present font and material to those of the current language. The font list is the
 * product of fonts and material styles, and SetLocalFontMap turns it into one language table per
 * style, filed under each font-material key. An update builds the key from what the text shows,
 * looks up the pair and applies it. The map must be built before the first update, or each lookup
 * fails with a logged error.
 */
#include "GameMain/Scripts/Localization/LocalizationText.h"

#include "GameMain/Scripts/Utility/FontLoadManage.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/text/FontAsset.h"

namespace Varnel {
namespace {

using L = SupportedLanguages;

// LocalFontList indexes this by font position, so a font added to FontNames needs a row at the
// same place here. Each language stands in one row, which gives it one font.
const std::vector<std::vector<SupportedLanguages>>& FontLanguages() {
    // In the order of FontLoadManage::FontNames.
    static const std::vector<std::vector<SupportedLanguages>> languages = {
        {L::English, L::Portuguese, L::Indonesian, L::Spanish},
        {L::Hindi},
        {L::Arabic},
        {L::French},
        {L::ChineseSimplified},
        {L::ChineseTraditional},
        {L::Vietnamese},
    };
    return languages;
}

// Set at the end of SetLocalFontMap and cleared by ResetForTests.
bool g_mapBuilt = false;

}  // namespace

std::map<std::string, LocalizationText::LanguageTable>& LocalizationText::Map() {
    static std::map<std::string, LanguageTable> map;
    return map;
}

// Pairs each font with each material suffix. The suffix's index becomes the group, so the entries
// with suffix 2 share group 2 across the fonts, and that is what ties one style together between
// languages.
const std::vector<LocalizationText::LocalFont>& LocalizationText::LocalFontList() {
    static const std::vector<LocalFont> list = [] {
        std::vector<LocalFont> fonts;
        for (std::size_t f = 0; f < FontLoadManage::FontNames.size(); ++f)
            for (std::size_t g = 0; g < FontLoadManage::FontMaterialNames.size(); ++g)
                fonts.push_back({FontLoadManage::FontNames[f],
                                 FontLoadManage::FontNames[f] + FontLoadManage::FontMaterialNames[g],
                                 static_cast<int>(g), FontLanguages()[f]});
        return fonts;
    }();
    return list;
}

void LocalizationText::SetLocalFontMap() {
    if (g_mapBuilt) {
        plat::Console::LogError("The local font map is already built.");
        return;
    }
    std::map<int, LanguageTable> groups;
    // emplace keeps the first entry, so if a language were listed under two fonts, the earlier
    // font would win.
    for (const LocalFont& font : LocalFontList())
        for (SupportedLanguages language : font.language)
            groups[font.Group].emplace(language, std::make_pair(font.fontName, font.MaterialName));
    // Needs the finished groups, hence a second pass. A key gets its group's whole table, not just
    // its own font's languages, so a text now in the Hindi font can still find its way to the
    // English one.
    for (const LocalFont& font : LocalFontList())
        Map()[plat::NetFormat("{0}-{1}", font.fontName, font.MaterialName)] = groups[font.Group];
    g_mapBuilt = true;
}

std::string LocalizationText::KeyOf(const std::string& fontName, std::string materialName) {
    const std::string instance = " (Instance)";
    // Each pass shortens the name until no suffix is left: "Glow (Instance) (Instance)" ends as
    // "Glow". Without this a material instance would miss the key of its base material.
    for (std::size_t at; (at = materialName.find(instance)) != std::string::npos;)
        materialName.erase(at, instance.size());
    return plat::NetFormat("{0}-{1}", fontName, materialName);
}

// The result points into the map and holds until ResetForTests clears it.
const std::pair<std::string, std::string>* LocalizationText::Lookup(const std::string& key,
                                                                    SupportedLanguages language,
                                                                    const std::string& objectName) {
    auto found = Map().find(key);
    if (found == Map().end()) {
        plat::Console::LogError("font key invalid. font_key:{} gameObject name: {}", key, objectName);
        return nullptr;
    }
    auto pair = found->second.find(language);
    if (pair == found->second.end()) {
        plat::Console::LogError("currentLanguage font invalid. language: {}, font_key:{}",
                                SupportedLanguageName(language), key);
        return nullptr;
    }
    return &pair->second;
}

namespace {

// Both kinds of text keep their font and material name the same way.
template <class TextKind>
void Refont(TextKind* text, const plat::FontAsset* font) {
    if (!text) {
        plat::Console::LogError("LocalizationText: the text reference is null.");
        return;
    }
    auto language = static_cast<SupportedLanguages>(plat::LocalizationPackage::Instance().CurrentLanguage());
    std::string fontName = font ? font->name() : std::string();
    std::string key = LocalizationText::KeyOf(fontName, text->fontSharedMaterial().name);
    const auto* pair = LocalizationText::Lookup(
        key, language, text->gameObject() ? text->gameObject()->name() : std::string());
    // Lookup has logged the reason; the text keeps its present font and material.
    if (!pair) return;
    text->SetFont(FontLoadManage::GetFont(pair->first));
    text->SetFontMaterial(pair->second);
}

}  // namespace

void LocalizationText::UpdateLocalTextUI(plat::Text* text) {
    Refont(text, text ? text->font() : nullptr);
}

void LocalizationText::UpdateLocalTextUI(plat::WorldText* text) {
    Refont(text, text ? text->content().font : nullptr);
}

// The flag goes with the map, otherwise SetLocalFontMap would refuse to build it again.
void LocalizationText::ResetForTests() {
    Map().clear();
    g_mapBuilt = false;
}

}  // namespace Varnel
