/*
 * Covers the choices made before the first screen: the starting language, the reading of
 * dictionary text, the asset paths and the font and material each language uses for a style. Most
 * tests call static functions or a local module with a table of cases. The last one runs the real
 * font load over the staged content and then switches live texts. The font table, the font caches
 * and the localization package are shared by the whole process, so the tests that change them
 * reset or restore them.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Localization/JsonLocallizationHelper.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/Procedure/ProcedureLaunch.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "GameMain/Scripts/Utility/FontLoadManage.h"
#include "game/startup/StartupFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/text/FontMaterial.h"

using namespace Varnel;

// A row reads as stored id, system id, expected choice, and whether the choice is to be written
// back. With {0, 42, 42, true} nothing is stored, so the system's 42 is taken and stored; with
// {99, 10, 10, false} the stored id is unknown, English is used, and the setting is left as it
// was.
TEST(ProcedureLaunch, TheStartingLanguageComesFromTheSettingOrTheSystem) {
    struct Case {
        int stored, system, expected;
        bool stores;
    } cases[] = {
        {14, 10, 14, false},  // French stored: kept, not written again
        {99, 10, 10, false},  // an unknown stored id gives English and stays as it is
        {0, 15, 10, true},    // nothing stored, German system: English, stored
        {0, 42, 42, true},    // nothing stored, Hindi system: Hindi, stored
        {0, -1, 10, true},
    };
    for (const Case& c : cases) {
        // Starts as false for each row, so a true afterwards can come only from ChooseLanguage.
        bool store = false;
        EXPECT_EQ(ProcedureLaunch::ChooseLanguage(c.stored, c.system, &store), c.expected)
            << c.stored << "/" << c.system;
        EXPECT_EQ(store, c.stores) << c.stored << "/" << c.system;
    }
    EXPECT_STREQ(ProcedureLaunch::VariantFor(static_cast<int>(plat::Language::ChineseSimplified)), "zh-cn");
    EXPECT_STREQ(ProcedureLaunch::VariantFor(static_cast<int>(plat::Language::ChineseTraditional)), "zh-tw");
    // A language without a variant of its own falls back to en-us, as Hindi does here.
    EXPECT_STREQ(ProcedureLaunch::VariantFor(static_cast<int>(plat::Language::Hindi)), "en-us");
}

TEST(JsonLocallizationHelper, KeepsTheCurrentLanguageAndStopsAtTheFirstRefusedKey) {
    // ok is what ParseData returns, count is how many entries the module holds afterwards, and
    // hello is the raw string under "Hello", empty when there is none. In the duplicate row the
    // first "Hello" is kept, the second is refused and reading stops there, so "Later" is not
    // added and the count is 1.
    struct Case {
        const char* what;
        const char* text;
        bool ok;
        int count;
        const char* hello;
    } cases[] = {
        {"other languages only", R"([{"language":"French","dic":{"Hello":"Bonjour"}}])", true, 0, ""},
        {"current and other",
         R"([{"language":"French","dic":{"Hello":"Bonjour"}},{"language":"English","dic":{"Hello":"Hi","Bye":"Bye"}}])",
         true, 2, "Hi"},
        {"duplicate key", R"([{"language":"English","dic":{"Hello":"Hi","Hello":"Again","Later":"x"}}])",
         false, 1, "Hi"},
        {"not json", "[{", false, 0, ""},
    };
    for (const Case& c : cases) {
        // A new module per row keeps the entries of one case out of the next case's count.
        plat::LocalizationModule localization;
        localization.SetLanguage(plat::Language::English);
        plat::LogCapture log;
        JsonLocallizationHelper helper;
        EXPECT_EQ(helper.ParseData(localization, c.text, nullptr), c.ok) << c.what;
        EXPECT_EQ(localization.DictionaryCount(), c.count) << c.what;
        EXPECT_EQ(localization.GetRawString("Hello"), c.hello) << c.what;
        if (std::string(c.what) == "duplicate key") {
            EXPECT_TRUE(
                log.Contains("Can not add raw string with key 'Hello' which may be invalid or duplicate."));
        }
        if (std::string(c.what) == "not json") {
            EXPECT_TRUE(log.Contains("Can not parse dictionary data with exception"));
        }
    }
    // A value nested 200,000 deep is refused as it is read, before anything walks it.
    const std::string deep = R"([{"language":"English","dic":{"Hello":)" + std::string(200000, '[') +
                             std::string(200000, ']') + "}}]";
    // Another empty module, so the count of 0 below shows that the refused text left nothing
    // behind.
    plat::LocalizationModule localization;
    localization.SetLanguage(plat::Language::English);
    plat::LogCapture log;
    JsonLocallizationHelper helper;
    EXPECT_FALSE(helper.ParseData(localization, deep, nullptr));
    EXPECT_EQ(localization.DictionaryCount(), 0);
    EXPECT_TRUE(log.Contains("too deeply nested"));
}

TEST(LocalizationText, EveryStyleLeadsToTheSameStyleInEachLanguage) {
    // The font table is static, so it is cleared here and again at the end; otherwise an earlier
    // test's table would make the first build below the refused one.
    LocalizationText::ResetForTests();
    EXPECT_EQ(LocalizationText::LocalFontList().size(), 77u);
    LocalizationText::SetLocalFontMap();
    // Capturing starts after the first build, so the "already built" message must come from the
    // second. The same capture later catches the failed lookup.
    plat::LogCapture log;
    LocalizationText::SetLocalFontMap();
    EXPECT_TRUE(log.Contains("already built")) << "a second build is refused, not duplicated";

    // The first two fields are the style a text has now, the last two the style it must get in the
    // given language. Starting from Hindi, French and the Latin font shows that the lookup works
    // from whichever language the text was last in. The row with "(Instance)" shows that this
    // suffix on a material name does not spoil the match.
    struct Case {
        const char* font;
        const char* material;
        SupportedLanguages language;
        const char* toFont;
        const char* toMaterial;
    } cases[] = {
        {"Hindi", "Hindi green", SupportedLanguages::English, "MontserratAlternates-Black-11",
         "MontserratAlternates-Black-11 green"},
        {"MontserratAlternates-Black-11", "MontserratAlternates-Black-11 dark", SupportedLanguages::French,
         "French", "French dark"},
        {"MontserratAlternates-Black-11", "MontserratAlternates-Black-11 dark", SupportedLanguages::Hindi,
         "Hindi", "Hindi dark"},
        {"French", "French dark (Instance)", SupportedLanguages::ChineseSimplified, "CangErYuMoW04-CN-Min",
         "CangErYuMoW04-CN-Min dark"},
    };
    for (const Case& c : cases) {
        // The key joins font and material with a dash, as "Comic-Comic dark" in the error below
        // shows. The last argument of Lookup is the object name that appears in that error.
        std::string key = LocalizationText::KeyOf(c.font, c.material);
        const auto* pair = LocalizationText::Lookup(key, c.language, "Label");
        ASSERT_NE(pair, nullptr) << key;
        EXPECT_EQ(pair->first, c.toFont) << key;
        EXPECT_EQ(pair->second, c.toMaterial) << key;
    }
    // An unknown key gives null and an error, not a fallback style, so callers have to check the
    // pointer.
    EXPECT_EQ(LocalizationText::Lookup(LocalizationText::KeyOf("Comic", "Comic dark"),
                                       SupportedLanguages::English, "Title"),
              nullptr);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error,
                             "font key invalid. font_key:Comic-Comic dark gameObject name: Title"));
    LocalizationText::ResetForTests();
}

TEST(AssetUtility, PathsFollowTheirKinds) {
    StartupFixture f("paths");
    // The dictionary path contains the language name, so the language has to be set before the
    // path is asked for.
    GameEntry::Localization()->SetLanguage(plat::Language::English);
    // The flag chooses between text and binary data: with false a dictionary ends in .json and a
    // config in .txt, while the data table asked for with true ends in .bytes.
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", false),
              "Assets/GameMain/Localization/English/Dictionaries/Default.json");
    EXPECT_EQ(AssetUtility::GetConfigAsset("DefaultConfig", false),
              "Assets/GameMain/Configs/DefaultConfig.txt");
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Card", true), "Assets/GameMain/DataTables/Card.bytes");
    EXPECT_EQ(AssetUtility::GetPrefabAsset("BattleBg/Bg_001"),
              "Assets/GameMain/Res/Prefab/BattleBg/Bg_001.prefab");
    EXPECT_EQ(AssetUtility::GetUIAtlasAsset("Icons"), "Assets/GameMain/Res/Atlas/Icons.spriteatlas");
    EXPECT_EQ(AssetUtility::GetSkeletonDataAsset("Unit/unit_woodie/Body/1_SkeletonData"),
              "Assets/GameMain/Res/Spine/Unit/unit_woodie/Body/1_SkeletonData.asset");
}

// The names pick the dictionary folders, so each catalogue language must keep its exact name.
TEST(SupportedLanguages, NamesAreTheCatalogueFolderNames) {
    const std::pair<SupportedLanguages, const char*> cases[] = {
        {SupportedLanguages::Arabic, "Arabic"},
        {SupportedLanguages::English, "English"},
        {SupportedLanguages::French, "French"},
        {SupportedLanguages::Indonesian, "Indonesian"},
        {SupportedLanguages::Portuguese, "Portuguese"},
        {SupportedLanguages::Spanish, "Spanish"},
        {SupportedLanguages::Vietnamese, "Vietnamese"},
        {SupportedLanguages::ChineseSimplified, "ChineseSimplified"},
        {SupportedLanguages::ChineseTraditional, "ChineseTraditional"},
        {SupportedLanguages::Hindi, "Hindi"},
    };
    for (const auto& [language, name] : cases) {
        EXPECT_TRUE(IsSupportedLanguage(static_cast<int>(language))) << name;
        EXPECT_STREQ(SupportedLanguageName(language), name);
    }
    // German is a platform language the catalogue does not carry.
    EXPECT_FALSE(IsSupportedLanguage(15));
    // An id outside the catalogue still gives a printable name instead of null.
    EXPECT_STREQ(SupportedLanguageName(static_cast<SupportedLanguages>(15)), "Unknown");
}

// Both text kinds take the current language's font and material of their style, and keep theirs when the
// key is unknown. Over the staged fonts.
TEST(LocalizationText, ScreenAndWorldTextsSwitchFontAndMaterialAndKeepThemOnAnUnknownKey) {
    StartupFixture f("refont");
    // The fixture pointed the resource module at its own empty folder. Both this path and the
    // content root must move to the staged content before the fonts are requested.
    f.registry.Get<plat::ResourceModule>().SetReadOnlyPath(VARNEL_CONTENT_DIR);
    plat::AssetSource::SetContentRoot(VARNEL_CONTENT_DIR);
    FontLoadManage::Fonts().Reset();
    FontLoadManage::Materials().Reset();
    LocalizationText::ResetForTests();
    FontLoadManage::LoadDefaultFontAndMaterial();
    // The wait is capped at 600 frames, so a font that fails to load ends in the assertion below
    // and not in an endless loop.
    for (int i = 0; i < 600 && !FontLoadManage::IsPreloadReady(); ++i) f.Frames(1);
    ASSERT_TRUE(FontLoadManage::IsPreloadReady());
    ASSERT_TRUE(FontLoadManage::Fonts().Failures().empty());
    LocalizationText::SetLocalFontMap();
    auto& package = plat::LocalizationPackage::Instance();
    // The package is a process-wide instance, so its current language and its language list are
    // kept here and put back at the end.
    const int before = package.CurrentLanguage();
    const auto languages = package.Languages();
    package.Configure({{static_cast<int>(SupportedLanguages::English), "English"},
                       {static_cast<int>(SupportedLanguages::Hindi), "Hindi"}},
                      static_cast<int>(SupportedLanguages::English));
    package.SetCurrentLanguage(static_cast<int>(SupportedLanguages::Hindi));

    plat::GameObject* screen = plat::GameObject::Create("Title");
    auto* text = screen->AddComponent<plat::Text>();
    plat::GameObject* world = plat::GameObject::Create("DamageText");
    auto* worldText = world->AddComponent<plat::WorldText>();
    // Both texts start from the Latin font but with different materials, "dark" and "green". After
    // the switch to Hindi each must keep its own style, giving "Hindi dark" and "Hindi green".
    const plat::FontAsset* latin = FontLoadManage::GetFont("MontserratAlternates-Black-11");
    ASSERT_NE(latin, nullptr);
    text->SetFont(latin);
    text->SetFontMaterial("MontserratAlternates-Black-11 dark");
    worldText->SetFont(latin);
    worldText->SetFontMaterial("MontserratAlternates-Black-11 green");
    LocalizationText::UpdateLocalTextUI(text);
    LocalizationText::UpdateLocalTextUI(worldText);
    EXPECT_EQ(text->font(), FontLoadManage::GetFont("Hindi"));
    EXPECT_EQ(text->fontSharedMaterial().name, "Hindi dark");
    EXPECT_EQ(worldText->content().font, FontLoadManage::GetFont("Hindi"));
    EXPECT_EQ(worldText->fontSharedMaterial().name, "Hindi green");

    // A font outside the table: logged, and both keep what they had.
    plat::LogCapture log;
    // This font is loaded, but together with "Comic dark" it makes a key the table lacks, so the
    // update must leave the font in place.
    const plat::FontAsset* other = FontLoadManage::GetFont("Arabic");
    text->SetFont(other);
    text->SetFontMaterial("Comic dark");
    worldText->SetFont(other);
    worldText->SetFontMaterial("Comic dark");
    LocalizationText::UpdateLocalTextUI(text);
    LocalizationText::UpdateLocalTextUI(worldText);
    EXPECT_EQ(text->font(), other);
    EXPECT_EQ(worldText->content().font, other);
    // One message for the screen text and one for the world text.
    EXPECT_EQ(log.Count("font key invalid."), 2);
    // The cast gives the null a text type, which a bare nullptr lacks, and the call must log an
    // error and return.
    LocalizationText::UpdateLocalTextUI(static_cast<plat::WorldText*>(nullptr));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "the text reference is null"));

    package.Configure(languages, static_cast<int>(SupportedLanguages::English));
    package.SetCurrentLanguage(before);
    // Clears the shared table and both font caches, so that a later test does not start with the
    // staged fonts.
    LocalizationText::ResetForTests();
    FontLoadManage::Fonts().Reset();
    FontLoadManage::Materials().Reset();
    plat::AssetSource::SetContentRoot({});
}
