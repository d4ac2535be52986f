#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/UI/UIHeroesForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkillForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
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

// What gives English away in another language: the English texts that language does not share, whole,
// and the longer pieces of English texts with values in them ("Critical chance +", " when wearing 3 pieces").
struct EnglishWords {
    std::set<std::string> whole;
    std::vector<std::string> pieces;

    explicit EnglishWords(const std::string& language) {
        const std::vector<std::string> own = TextsOf(language);
        const std::set<std::string> ownSet(own.begin(), own.end());
        static const std::regex cut("\\{\\d+\\}|\\||\\n");
        for (const std::string& english : TextsOf("English")) {
            if (ownSet.count(english)) continue;
            whole.insert(english);
            for (std::sregex_token_iterator it(english.begin(), english.end(), cut, -1), end; it != end;
                 ++it) {
                const std::string piece = *it;
                if (piece.size() < 8 || piece == english) continue;
                bool shared = false;
                for (const std::string& text : own) shared = shared || text.find(piece) != std::string::npos;
                if (!shared) pieces.push_back(piece);
            }
        }
    }

    // The shown texts under `root` that are English.
    std::vector<std::string> In(plat::GameObject* root) const {
        std::vector<std::string> found;
        if (!root) return {"<no screen>"};
        for (plat::Text* t : root->GetComponentsInChildren<plat::Text>(false)) {
            const std::string& s = t->text();
            bool english = whole.count(s) > 0;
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

}  // namespace

// The settings' right arrow steps through every language; in each, the gear screen and an item's detail
// (names, qualities, effects, sets), the heroes screen and a hero's skills (names, careers, skill texts)
// and the stand-in ad show that language's own words and none in English.
TEST(LanguagesInProcess, EveryLanguageShowsNoEnglishOnTheGearHeroAndAdScreens) {
    InProcessGame game("languages");
    auto& package = plat::LocalizationPackage::Instance();
    game.Do("profile", [] {
        User().functionUnlockDic.Set(Data::FunctionUnlockType::Gear, {true, true});
        User().functionUnlockDic.Set(Data::FunctionUnlockType::Hero, {true, true});
        Give(101, 3, EquipQuality::Green);
        Give(102, 1, EquipQuality::Blue);
        Give(305, 2, EquipQuality::Purple);
    });
    const int english = static_cast<int>(SupportedLanguages::English);
    for (int step = 1; step < 10; ++step) {
        auto language = std::make_shared<std::string>();
        auto words = std::make_shared<std::unique_ptr<EnglishWords>>();
        game.Do("settings", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
        WaitOpen(game, EnumUIForm::UISettingForm);
        game.Do("next language", [&package, language, words] {
            auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
            ASSERT_NE(settings, nullptr);
            settings->OnRightBtnClick();
            UIExtension::CloseUIForm(settings);
            *language = SupportedLanguageName(static_cast<SupportedLanguages>(package.CurrentLanguage()));
            *words = std::make_unique<EnglishWords>(*language);
            OpenForm(EnumUIForm::UIEquipForm);
        });
        WaitOpen(game, EnumUIForm::UIEquipForm);
        game.Do("gear", [language, words] {
            EXPECT_EQ(Joined((*words)->In(InProcessGame::Open(EnumUIForm::UIEquipForm)->gameObject())), "")
                << *language << ", gear screen";
            Tap(Object(EnumUIForm::UIEquipForm, "WarriorSetGroup")->transform()->GetChild(0));
        });
        WaitOpen(game, EnumUIForm::UIEquipDetailForm);
        game.Do("detail", [&game, language, words] {
            EXPECT_EQ(Joined((*words)->In(InProcessGame::Open(EnumUIForm::UIEquipDetailForm)->gameObject())),
                      "")
                << *language << ", item detail";
            game.Screenshot("language-" + *language + "-item");
            UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIEquipDetailForm));
            auto* main = dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
            main->GetTab(MainFormToggleType::Heroes).toggle->SetIsOn(true);
        });
        WaitOpen(game, EnumUIForm::UIHeroesForm);
        game.Do("heroes", [language, words] {
            EXPECT_EQ(Joined((*words)->In(InProcessGame::Open(EnumUIForm::UIHeroesForm)->gameObject())), "")
                << *language << ", heroes screen";
            UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIHeroesSkillForm,
                                    UIHeroesSkillsParam::Create(1));
        });
        WaitOpen(game, EnumUIForm::UIHeroesSkillForm);
        game.Do("skills and ad", [&game, language, words] {
            EXPECT_EQ(Joined((*words)->In(InProcessGame::Open(EnumUIForm::UIHeroesSkillForm)->gameObject())),
                      "")
                << *language << ", hero skills";
            game.Screenshot("language-" + *language + "-skills");
            UIExtension::CloseUIForm(InProcessGame::Open(EnumUIForm::UIHeroesSkillForm));
            auto* ad = plat::DesktopAdOverlay::Open(plat::DesktopAdOverlay::Kind::RewardedVideo, "", 5);
            const auto shown = (*words)->In(ad->gameObject());
            EXPECT_EQ(Joined(shown), "") << *language << ", stand-in ad";
            const nlohmann::json dictionary = Read(kLocalization / *language / "Dictionaries/Default.json");
            for (const auto& record : dictionary)
                EXPECT_EQ(ad->gameObject()
                              ->transform()
                              ->Find("Title")
                              ->gameObject()
                              ->GetComponent<plat::Text>()
                              ->text(),
                          record["dic"]["Ad.RewardedVideo"].get<std::string>());
            ad->Close();
            auto* main = dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
            main->GetTab(MainFormToggleType::Battle).toggle->SetIsOn(true);
        });
        game.Wait(3);
    }
    game.Do("settings", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettingForm); });
    WaitOpen(game, EnumUIForm::UISettingForm);
    game.Do("back to English", [&package, english] {
        auto* settings = dynamic_cast<UISettingForm*>(InProcessGame::Open(EnumUIForm::UISettingForm));
        ASSERT_NE(settings, nullptr);
        settings->OnRightBtnClick();
        EXPECT_EQ(package.CurrentLanguage(), english) << "ten languages, then English again";
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
    package.SetCurrentLanguage(english);
}
