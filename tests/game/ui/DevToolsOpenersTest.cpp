// Screens that nothing in the game opens can be tried with --dev-tools only: the buttons into them (the
// hero roster's card-skill page and unit list, the equipment screen's skin preview, the upgrade chain's
// workshop and diver track, the battle display's lucky bag while a ticket is held) show only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameMain/Scripts/UI/UIOpenParam/UIBattlingParam.h"
#include "game/battlescreens/BattleScreensTestKit.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"

using namespace Varnel;
using BattleScreensTestKit::Child;
using BattleScreensTestKit::User;

namespace {

struct Opener {
    EnumUIForm form;
    std::vector<std::string> buttons;
    std::function<void()> open;
};

void RunOpeners(bool devTools) {
    InProcessGame game(devTools ? "openers-dev-tools" : "openers", devTools);
    const Opener openers[] = {
        {EnumUIForm::UIHeroesForm, {"CardsBtn", "UnitsBtn"}, {}},
        {EnumUIForm::UIEquipForm, {"SkinBtn"}, {}},
        {EnumUIForm::UIUpgradeAttributeForm, {"WorkshopBtn", "DiverBtn"}, {}},
        {EnumUIForm::UIBattlingForm,
         {"LuckyBagBtn"},
         [] {
             UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIBattlingForm,
                                     UIBattlingParam::Create(false, 1, 1, 1));
         }},
    };
    game.Do("a ticket held", [] { User().ticketSkipAd = 1; });
    for (const Opener& o : openers) {
        const EnumUIForm form = o.form;
        game.Do("open " + std::to_string(static_cast<int>(form)), [o] {
            if (o.open) {
                o.open();
            } else {
                UIExtension::OpenUIForm(*GameEntry::UI(), o.form);
            }
        });
        game.Until("opened", [form] { return InProcessGame::Open(form) != nullptr; });
        game.Do("its dev buttons", [o, devTools] {
            for (const std::string& name : o.buttons) {
                plat::GameObject* button = Child(InProcessGame::Open(o.form), name);
                ASSERT_NE(button, nullptr) << name;
                EXPECT_EQ(button->activeSelf(), devTools)
                    << name << (devTools ? " with" : " without") << " --dev-tools";
            }
            UIExtension::CloseUIForm(InProcessGame::Open(o.form));
        });
        game.Until("closed", [form] { return InProcessGame::Open(form) == nullptr; });
    }
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

}  // namespace

TEST(DevToolsOpeners, HiddenInTheGameAPlayerGets) {
    RunOpeners(false);
}

TEST(DevToolsOpeners, ShownWithDevTools) {
    RunOpeners(true);
}
