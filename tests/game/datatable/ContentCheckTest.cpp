// `tablec --check` on the real sources passes (a ctest does that); here each kind of broken join in a
// copy of them is caught and located.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

struct Mutation {
    const char* what;
    std::string table;
    std::string from, to;  // first occurrence replaced; empty `from` deletes the file
    std::string expect;    // part of the message
};

// A copy of the named folders of the content (relative to Assets/GameMain) in a fresh temporary folder,
// removed when the copy goes.
struct ContentCopy {
    ContentCopy(const std::string& name, std::initializer_list<const char*> folders)
        : work(fs::temp_directory_path() /
               ("varnel_check_" + name + "_" + std::to_string(std::random_device{}()))),
          assets(work / "Assets/GameMain") {
        const fs::path source = fs::path(VARNEL_SOURCE_DIR) / "Assets/GameMain";
        for (const char* folder : folders) {
            fs::create_directories((assets / folder).parent_path());
            fs::copy(source / folder, assets / folder, fs::copy_options::recursive);
        }
    }
    ~ContentCopy() { fs::remove_all(work); }
    const fs::path work, assets;
};

// One text replaced in a file of a content copy: `expect` is part of what the check then reports.
struct Edit {
    const char* file;
    std::string from, to;
    const char* expect;
};

// Applies the edits to the copy under `assets`, runs the check on it and returns what it reported; the check
// must fail and name every edit's fault.
std::string CheckAfterEdits(const fs::path& work, const fs::path& assets, const std::vector<Edit>& edits) {
    for (const auto& e : edits) {
        const fs::path file = assets / e.file;
        std::string text = ReadFileBytes(file);
        auto at = text.find(e.from);
        EXPECT_NE(at, std::string::npos) << e.file << ": the real content changed, adjust the case";
        if (at == std::string::npos) continue;
        text.replace(at, e.from.size(), e.to);
        std::ofstream(file, std::ios::trunc) << text;
    }
    std::string command = std::string(VARNEL_BINARY_DIR) + "/tablec --check " +
                          (assets / "DataTables").string() + " 2> " + (work / "err.log").string();
    EXPECT_NE(std::system(command.c_str()), 0);
    std::string err = ReadFileBytes(work / "err.log");
    for (const auto& e : edits) EXPECT_NE(err.find(e.expect), std::string::npos) << e.expect << "\n" << err;
    return err;
}

TEST(ContentCheck, BrokenJoinsAreReportedWithTheirPlace) {
    const Mutation cases[] = {
        {"form asset missing", "UIForm", "\t101\tUIOptionsForm\tUIOptionsForm\t1\t10101\t",
         "\t101\tUIOptionsForm\tUIOptionsForm\t1\t99999\t",
         "UIForm.txt:4:6: UIForm 'AssetId': asset 99999 does not exist"},
        {"sound group gone", "SoundGroup", "\t3\tSFX/UI\tSFX/UI\t", "\t3\tSFX/UI\tSFX-UI\t",
         "no sound group 'SFX/UI'"},
        {"bad chapter reward", "Chapter", "1_1_200|1_3_20", "1_1_200|1_3_x", "Chapter 'Reward'"},
        {"empty ball-board list", "Chapter",
         "\t1_10|2_30|3_30|4_10|5_10|6_10|7_10|8_10|9_10|10_30|11_10|12_10|13_30|14_10|15_10\t", "\t\t",
         "Chapter 'CupId'"},
        {"ball board without template", "Chapter",
         "\t1_10|2_30|3_30|4_10|5_10|6_10|7_10|8_10|9_10|10_30|11_10|12_10|13_30|14_10|15_10\t",
         "\t1_10|99_5\t", "ball board 99 has no template"},
        {"quality named twice", "Chest", "1_50|2_35|3_15", "1_50|1_35|3_15", "quality 1 named twice"},
        {"card key misspelt", "Card", "\tATTACK_15\t", "\tATACK_15\t", "'ATACK_15' is no card key"},
        {"table missing", "Guide", "", "", "Guide.txt:1:1: the table source is missing"},
        {"all-hero bonus shown apart from its effect", "Charactor", "ATK_10|DEF_10|HP_10",
         "ATK_15|DEF_10|HP_10", "'ATK_15' shows 15 % while the bonus grants 10 %"},
        {"all-hero bonus of no attribute", "Charactor", "ATK_10|DEF_10|HP_10", "ATK_10|SPD_10|HP_10",
         "'SPD_10' is not ATK_n, DEF_n or HP_n"},
        {"talent shared by two heroes", "Charactor", "\t201|202|203\t", "\t101|202|203\t",
         "skill 101 is already listed by hero 1"},
        {"a chest's equipment counted by its id", "Equip", "\tequip_104\t3_4_1", "\tequip_104\t3_4_104",
         "Equip 'ChestShopItem': a chest shows one equipment of its part: 3_4_1"},
        {"a chest's equipment of another part", "Equip", "\tequip_104\t3_4_1", "\tequip_104\t3_2_1",
         "a chest shows one equipment of its part: 3_4_1"},
        {"a shop item selling random blueprints", "ShopItem", "1_2_60|2_2_4", "1_2_60|2_0_4",
         "ShopItem 'Item': the kind 2_0_ pays nothing here"},
        {"a shop item selling equipment", "ShopItem", "\t1_5_1\tui_epicKey", "\t3_2_1\tui_epicKey",
         "the kind 3_2_ pays nothing here"},
        {"a daily offer of random equipment", "DailyShop", "\tDailyShop_Name_8004\t2_2\t",
         "\tDailyShop_Name_8004\t3_0\t", "the kind 3_0_ pays nothing"},
        {"random blueprints on an offer that grants its Item", "DailyShop", "\tDailyShop_Name_8004\t2_2\t",
         "\tDailyShop_Name_8004\t2_0\t", "random blueprints (2_0) are the offers 8006 and 8007"},
        {"a random-blueprint offer showing one kind", "DailyShop", "\tDailyShop_Name_8006\t2_0\t",
         "\tDailyShop_Name_8006\t2_1\t", "random blueprints (2_0) are the offers 8006 and 8007"},
        {"a chest opened by coins", "Chest", "\t1_4_1\t", "\t1_1_1\t", "Chest 'Price'"},
    };
    std::random_device rd;
    fs::path work = fs::temp_directory_path() / ("varnel_check_" + std::to_string(rd()));
    fs::path sources = fs::path(VARNEL_SOURCE_DIR) / "Assets/GameMain/DataTables";
    fs::path boards = fs::path(VARNEL_SOURCE_DIR) / "Assets/GameMain/Res/Prefab/NewBallLevel";
    for (const auto& c : cases) {
        fs::remove_all(work);
        // The tables in a copy of the asset tree's shape, with the ball-board templates they name.
        fs::path tables = work / "DataTables";
        fs::create_directories(tables);
        fs::create_directories(work / "Res/Prefab");
        fs::copy(boards, work / "Res/Prefab/NewBallLevel");
        for (const auto& entry : fs::directory_iterator(sources))
            if (entry.path().extension() == ".txt")
                fs::copy_file(entry.path(), tables / entry.path().filename());
        fs::path target = tables / (c.table + ".txt");
        if (c.from.empty()) {
            fs::remove(target);
        } else {
            std::string text = ReadFileBytes(target);
            auto at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.what << ": the real content changed, adjust the case";
            text.replace(at, c.from.size(), c.to);
            std::ofstream(target, std::ios::trunc) << text;
        }
        std::string command = std::string(VARNEL_BINARY_DIR) + "/tablec --check " + tables.string() + " 2> " +
                              (work / "err.log").string();
        EXPECT_NE(std::system(command.c_str()), 0) << c.what;
        std::string err = ReadFileBytes(work / "err.log");
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.what << ":\n" << err;
    }
    fs::remove_all(work);
}

// A translation that drops the English text's placeholder would show the raw "{0}" free text without
// the value the game fills in: the check names the catalogue and the text.
TEST(ContentCheck, ATranslationKeepsThePlaceholdersOfEnglish) {
    const ContentCopy copy("texts", {"DataTables", "Res/Prefab/NewBallLevel", "Localization/Texts"});
    const fs::path& work = copy.work;
    const fs::path& assets = copy.assets;
    const fs::path french = assets / "Localization/Texts/French.json";
    std::string text = ReadFileBytes(french);
    const std::string from = "\"583\": \"Disponible à partir du niveau {0}\"";
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "the real content changed, adjust the case";
    text.replace(at, from.size(), "\"583\": \"Disponible plus tard\"");
    std::ofstream(french, std::ios::trunc) << text;
    std::string command = std::string(VARNEL_BINARY_DIR) + "/tablec --check " +
                          (assets / "DataTables").string() + " 2> " + (work / "err.log").string();
    EXPECT_NE(std::system(command.c_str()), 0);
    std::string err = ReadFileBytes(work / "err.log");
    EXPECT_NE(err.find("French.json:1:1: text '583' does not hold the placeholders of English"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("Spanish.json"), std::string::npos) << err;
}

// A text or dictionary key that a language lacks shows English in the middle of that language; an empty
// text shows nothing, and a text with fewer "|" parts leaves a screen without the part it picks. Each is
// named with its catalogue or dictionary, and the untouched languages pass.
TEST(ContentCheck, EveryLanguageHasEveryTextOfEnglish) {
    const ContentCopy copy("languages",
                           {"DataTables", "Res/Prefab/NewBallLevel", "Localization", "BuiltinData"});
    const fs::path& work = copy.work;
    const fs::path& assets = copy.assets;
    const std::vector<Edit> edits = {
        {"Localization/Texts/Hindi.json", "\"172\": \"", "\"99172\": \"",
         "Hindi.json:1:1: no text for Skill_Name_101 (172)"},
        {"Localization/Texts/Arabic.json", "\"76\": \"عادي\"", "\"76\": \"\"",
         "Arabic.json:1:1: the text for EquipQuality_Name_1 (76) is empty"},
        {"Localization/Texts/French.json", "|Chance de mort instantanée {0}%\"",
         " Chance de mort instantanée {0}%\"",
         "French.json:1:1: text '36' does not have the \"|\" parts of English"},
        {"Localization/Spanish/Dictionaries/Default.json", "\"Ad.SkipAd\"", "\"Ad.Skip\"",
         "Spanish/Dictionaries/Default.json:1:1: no Spanish text for the key 'Ad.SkipAd'"},
        {"Localization/Vietnamese/Dictionaries/Default.json", "\"Bỏ qua sau {0} giây\"",
         "\"Bỏ qua sau giây\"",
         "the Vietnamese text for the key 'Ad.SkipIn' is empty or drops a placeholder"},
        {"BuiltinData/DefaultDictionary.json", "\"Builtin.Loading\": \"Memuat...\"",
         "\"Builtin.Load\": \"Memuat...\"",
         "DefaultDictionary.json:1:1: no Indonesian text for the key 'Builtin.Loading'"},
        // The game refuses a key of the built-in dictionary that its language's dictionary holds again.
        {"Localization/French/Dictionaries/Default.json", "\"Ad.SkipAd\"", "\"Builtin.Loading\"",
         "the key 'Builtin.Loading' is also in the French dictionary"},
    };
    const std::string err = CheckAfterEdits(work, assets, edits);
    EXPECT_EQ(err.find("Portuguese"), std::string::npos) << err;
}

// A template text with a word and no dictionary key, a sprite that reads a word, and a table cell read
// through the dictionary that names no key of it are each caught, naming the file and the object.
TEST(ContentCheck, EveryWordAPlayerReadsHasADictionaryKey) {
    const ContentCopy copy(
        "words", {"DataTables", "Res/Prefab", "Res/Atlas", "UI/UIForms", "Localization", "BuiltinData"});
    const fs::path& work = copy.work;
    const fs::path& assets = copy.assets;
    const std::vector<Edit> edits = {
        {"UI/UIForms/UIDiverLevelForm.prefab",
         ", {\"type\": \"Varnel.LocalizeText\", \"dictionaryKey\": \"Diver.Title\"}", "",
         "UIDiverLevelForm.prefab:1:1: the text \"DIVER LEVELS\" of 'title_text' has no dictionary key"},
        {"Res/Atlas/Shop.spriteatlas", "\"label\": \"⊘\"", "\"label\": \"NO AD\"",
         "Shop.spriteatlas:1:1: the sprite 'ui_shop_ads_2' reads \"NO AD\""},
        {"DataTables/WorkshopGroup.txt", "Workshop.Group.Logistics", "Logistics",
         "WorkshopGroup.txt:9:5: WorkshopGroup 'Title': 'Logistics' is no key of the dictionary"},
        {"DataTables/Chest.txt", "chest_rare_ad", "chest_odd_ad",
         "'Ad.Placement.chest_odd_ad' is no key of the dictionary"},
    };
    const std::string err = CheckAfterEdits(work, assets, edits);
    EXPECT_EQ(err.find("tipTitle"), std::string::npos) << "a text the code fills is empty in its template\n"
                                                       << err;
}

}  // namespace
