#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/UI/UIHeroesForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkillForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesAbilitiesParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesSkillsParam.h"
#include "GameMain/Scripts/UI/UISettingForm.h"
#include "game/equip/EquipScreenHelpers.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/host/desktop/DesktopAdOverlay.h"

using namespace equip_test;

namespace {

namespace fs = std::filesystem;

const fs::path kLocalization = fs::path(VARNEL_SOURCE_DIR) / "Assets/GameMain/Localization";

nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Every text of a language: its catalogue and its dictionary.
std::vector<std::string> TextsOf(const std::string& language) {
    std::vector<std::string> out;
    const nlohmann::json catalogue = Read(kLocalization / "Texts" / (language + ".json"));
    for (const auto& [id, text] : catalogue.items()) out.push_back(text.get<std::string>());
    const nlohmann::json dictionary = Read(kLocalization / language / "Dictionaries/Default.json");
    for (const auto& record : dictionary)
        for (const auto& [key, text] : record["dic"].items()) out.push_back(text.get<std::string>());
    return out;
}

// The words a screen's template writes in its texts (the English a screen shows when its code leaves a
// text alone); shorthand that every language keeps ("ATK", "Lv") is no word.
std::set<std::string> TemplateWords(const std::string& prefab) {
    std::set<std::string> words;
    static const std::regex word("[A-Za-z]{3,}");
    static const std::set<std::string> shorthand = {"ATK", "DEF", "VARNEL"};
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "Text" && node.contains("text") && node["text"].is_string()) {
                const std::string text = node["text"].get<std::string>();
                if (std::regex_search(text, word) && !shorthand.count(text)) words.insert(text);
            }
            for (const auto& [key, child] : node.items()) walk(child);
        } else if (node.is_array()) {
            for (const auto& child : node) walk(child);
        }
    };
    walk(Read(fs::path(VARNEL_SOURCE_DIR) / "Assets/GameMain/UI/UIForms" / (prefab + ".prefab")));
    return words;
}

// What gives English away in another language: the English texts that language does not share, whole,
// and the longer pieces of English texts with values in them ("Critical chance +", " when wearing 3 pieces").
struct EnglishWords {
    std::set<std::string> whole;
    std::vector<std::string> pieces;
    std::set<std::string> own;

    explicit EnglishWords(const std::string& language) {
        const std::vector<std::string> ownTexts = TextsOf(language);
        own.insert(ownTexts.begin(), ownTexts.end());
        const std::set<std::string>& ownSet = own;
        static const std::regex cut("\\{\\d+\\}|\\||\\n");
        for (const std::string& english : TextsOf("English")) {
            if (ownSet.count(english)) continue;
            whole.insert(english);
            for (std::sregex_token_iterator it(english.begin(), english.end(), cut, -1), end; it != end;
                 ++it) {
                const std::string piece = *it;
                if (piece.size() < 8 || piece == english) continue;
                bool shared = false;
                for (const std::string& text : ownTexts)
                    shared = shared || text.find(piece) != std::string::npos;
                if (!shared) pieces.push_back(piece);
            }
        }
    }

    // A text of the language, or one with its values filled in ("Level {0}" shows "Level 1").
    bool Own(const std::string& shown) const {
        if (own.count(shown)) return true;
        static const std::regex placeholder("\\{\\d+\\}");
        static const std::regex special("[.^$|()\\[\\]{}*+?\\\\]");
        for (const std::string& text : own) {
            if (text.find('{') == std::string::npos) continue;
            std::string pattern;
            std::sregex_token_iterator it(text.begin(), text.end(), placeholder, {-1, 0}), end;
            for (; it != end; ++it) {
                const std::string part = *it;
                pattern += std::regex_match(part, placeholder) ? std::string(".+")
                                                               : std::regex_replace(part, special, "\\$&");
            }
            if (std::regex_match(shown, std::regex(pattern))) return true;
        }
        return false;
    }

    // The shown texts under `root` that are English: the texts above, or a word of the screen's template
    // (`prefab`, under the screens' folder) that nothing replaced.
    std::vector<std::string> In(plat::GameObject* root, const std::string& prefab = {}) const {
        std::vector<std::string> found;
        if (!root) return {"<no screen>"};
        const std::set<std::string> words = prefab.empty() ? std::set<std::string>{} : TemplateWords(prefab);
        for (plat::Text* t : root->GetComponentsInChildren<plat::Text>(false)) {
            const std::string& s = t->text();
            bool english = whole.count(s) > 0 || (words.count(s) > 0 && !Own(s));
            for (const std::string& piece : pieces) english = english || s.find(piece) != std::string::npos;
            if (english) found.push_back(t->gameObject()->name() + ": \"" + s + "\"");
        }
        return found;
    }
};

void WaitOpen(InProcessGame& game, EnumUIForm form) {
    game.WaitForForm(form);
    game.Wait(3);
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "\n  " + x;
    return s;
}

// The language a run has stepped to, and what gives English away in it.
struct Current {
    std::string name;
    std::unique_ptr<EnglishWords> words;
};

// The settings' right arrow, as a tap on it: the next language.
void NextLanguage(InProcessGame& game, const std::shared_ptr<Current>& current) {
    game.Do("settings", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
    WaitOpen(game, EnumUIForm::UISettingForm);
    game.Do("next language", [current] {
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        ASSERT_NE(settings, nullptr);
        settings->OnRightBtnClick();
        const int language = plat::LocalizationPackage::Instance().CurrentLanguage();
        current->name = SupportedLanguageName(static_cast<SupportedLanguages>(language));
        current->words = std::make_unique<EnglishWords>(current->name);
        EXPECT_EQ(Joined(current->words->In(settings->gameObject(), "UISettingForm")), "")
            << current->name << ", settings";
        UIExtension::CloseUIForm(settings);
    });
    game.Wait(3);
}

// The texts under `root` that do not fit their box (a longer translation wants auto-sizing in its template).
std::vector<std::string> Overflowing(plat::GameObject* root) {
    std::vector<std::string> found;
    for (plat::Text* t : root->GetComponentsInChildren<plat::Text>(false)) {
        auto* rt = t->rectTransform();
        if (!rt || t->text().empty()) continue;
        const auto& lines = t->layout();
        const auto box = rt->rect();
        if (lines.width > box.width + 3 || lines.height > box.height + 3)
            found.push_back(fmt::format("{}: \"{}\" {:.0f} x {:.0f} in {:.0f} x {:.0f}",
                                        t->gameObject()->name(), t->text(), lines.width, lines.height,
                                        box.width, box.height));
    }
    return found;
}

// Opens a screen by `open`, and once it is up checks its texts against its template `prefab`; then `after`
// (which closes it, or moves on).
void Screen(InProcessGame& game, const std::shared_ptr<Current>& current, EnumUIForm form, std::string prefab,
            std::function<void()> open, std::function<void()> after = {}) {
    if (open) game.Do("open " + prefab, std::move(open));
    WaitOpen(game, form);
    game.Do("check " + prefab, [&game, current, form, prefab, after] {
        UGuiForm* shown = InProcessGame::Open(form);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(Joined(current->words->In(shown->gameObject(), prefab)), "")
            << current->name << ", " << prefab;
        EXPECT_EQ(Joined(Overflowing(shown->gameObject())), "")
            << current->name << ", " << prefab << " overflows";
        game.Screenshot("language-" + current->name + "-" + prefab);
        if (after)
            after();
        else
            UIExtension::CloseUIForm(shown);
    });
    game.Wait(3);
}

void Tab(MainFormToggleType tab) {
    auto* main = dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
    main->GetTab(tab).toggle->SetIsOn(true);
}

void UnlockTabs() {
    for (auto f : {Data::FunctionUnlockType::Shop, Data::FunctionUnlockType::Gear,
                   Data::FunctionUnlockType::Hero, Data::FunctionUnlockType::Upgrade})
        User().functionUnlockDic.Set(f, {true, true});
}

}  // namespace

// The settings' right arrow steps through every language; in each, the gear screen and an item's detail
// (names, qualities, effects, sets), the heroes screen and a hero's skills (names, careers, skill texts)
// and the stand-in ad show that language's own words and none in English.
TEST(LanguagesInProcess, EveryLanguageShowsNoEnglishOnTheGearHeroAndAdScreens) {
    InProcessGame game("languages");
    auto current = std::make_shared<Current>();
    game.Do("profile", [] {
        UnlockTabs();
        Give(101, 3, EquipQuality::Green);
        Give(102, 1, EquipQuality::Blue);
        Give(305, 2, EquipQuality::Purple);
    });
    for (int step = 1; step < 10; ++step) {
        NextLanguage(game, current);
        Screen(
            game, current, EnumUIForm::UIEquipForm, "UIEquipForm", [] { OpenForm(EnumUIForm::UIEquipForm); },
            [] { Tap(Object(EnumUIForm::UIEquipForm, "WarriorSetGroup")->transform()->GetChild(0)); });
        Screen(game, current, EnumUIForm::UIEquipDetailForm, "UIEquipDetailForm", {}, [] {
            UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIEquipDetailForm));
            Tab(MainFormToggleType::Heroes);
        });
        Screen(game, current, EnumUIForm::UIHeroesForm, "UIHeroesForm", {}, [] {
            UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIHeroesSkillForm,
                                    UIHeroesSkillsParam::Create(1));
        });
        Screen(game, current, EnumUIForm::UIHeroesSkillForm, "UIHeroesSkillForm", {}, [current] {
            UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIHeroesSkillForm));
            auto* ad = plat::DesktopAdOverlay::Open(plat::DesktopAdOverlay::Kind::RewardedVideo, "", 5);
            EXPECT_EQ(Joined(current->words->In(ad->gameObject())), "") << current->name << ", stand-in ad";
            const nlohmann::json dictionary =
                Read(kLocalization / current->name / "Dictionaries/Default.json");
            for (const auto& record : dictionary)
                EXPECT_EQ(ad->gameObject()
                              ->transform()
                              ->Find("Title")
                              ->gameObject()
                              ->GetComponent<plat::Text>()
                              ->text(),
                          record["dic"]["Ad.RewardedVideo"].get<std::string>());
            ad->Close();
            Tab(MainFormToggleType::Battle);
        });
    }
    game.Do("settings", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
    WaitOpen(game, EnumUIForm::UISettingForm);
    game.Do("back to English", [] {
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        ASSERT_NE(settings, nullptr);
        settings->OnRightBtnClick();
        EXPECT_EQ(plat::LocalizationPackage::Instance().CurrentLanguage(),
                  static_cast<int>(SupportedLanguages::English))
            << "ten languages, then English again";
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
    plat::LocalizationPackage::Instance().SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
}

// The other screens between battles, in three scripts (French, Arabic and Hindi): the main screen and its
// battle tab, the shop, the merge and reset of gear, a hero's abilities and the upgrade chain. On every
// screen of both tests each text also fits its box.
TEST(LanguagesInProcess, TheScreensBetweenBattlesShowNoEnglish) {
    InProcessGame game("languages-screens");
    auto current = std::make_shared<Current>();
    game.Do("profile", [] {
        UnlockTabs();
        Give(101, 3, EquipQuality::Green);
        for (int i = 0; i < 3; ++i) Give(301, 1, EquipQuality::White);
    });
    for (int step = 1; step < 10; ++step) {
        NextLanguage(game, current);
        const std::set<std::string> checked = {"French", "Hindi", "Arabic"};
        game.Do("main", [current, checked] {
            if (!checked.count(current->name)) return;
            for (auto [form, prefab] : {std::pair{EnumUIForm::UIMainForm, "UIMainForm"},
                                        std::pair{EnumUIForm::UIBattlePrepareForm, "UIBattlePrepareForm"}})
                EXPECT_EQ(Joined(current->words->In(InProcessGame::Open(form)->gameObject(), prefab)), "")
                    << current->name << ", " << prefab;
        });
        // From English the arrow reaches French at step 1, Hindi at 8 and Arabic at 9.
        if (step != 1 && step != 8 && step != 9) continue;
        Screen(
            game, current, EnumUIForm::UIShopForm, "UIShopForm", [] { Tab(MainFormToggleType::Shop); },
            [] { Tab(MainFormToggleType::Battle); });
        Screen(game, current, EnumUIForm::UIEquipMergeForm, "UIEquipMergeForm",
               [] { OpenForm(EnumUIForm::UIEquipMergeForm); });
        Screen(game, current, EnumUIForm::UIEquipResetForm, "UIEquipResetForm", [] {
            OpenForm(EnumUIForm::UIEquipResetForm, UIEquipDetailParam::Create(User().equipmentList.front()));
        });
        Screen(game, current, EnumUIForm::UIHeroesAbilitiesForm, "UIHeroesAbilitiesForm", [] {
            UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIHeroesAbilitiesForm,
                                    UIHeroesAbilitiesParam::Create(1));
        });
        Screen(
            game, current, EnumUIForm::UIUpgradeAttributeForm, "UIUpgradeAttributeForm",
            [] { Tab(MainFormToggleType::Upgrade); }, [] { Tab(MainFormToggleType::Battle); });
    }
    EXPECT_EQ(game.Play(), 0) << game.failure;
    plat::LocalizationPackage::Instance().SetCurrentLanguage(static_cast<int>(SupportedLanguages::English));
}
