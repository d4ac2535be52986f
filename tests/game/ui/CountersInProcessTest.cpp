/*
 * Fills a test profile with huge counts, then checks that no text on the main screen, the battle
 * form or four tab screens is reported as too big for its box. The steps are queued with Do, Wait
 * and WaitForForm and run in that order when Play is called at the end, so the profile is filled
 * before a screen is measured.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "game/equip/EquipScreenHelpers.h"
#include "platform/core/BigInteger.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/ui/LayoutAudit.h"

using namespace equip_test;

namespace {

// The texts of a screen that do not fit their box.
std::string Overflowing(EnumUIForm form) {
    UGuiForm* shown = InProcessGame::Open(form);
    // A form that isn't open gives a non-empty text, so comparing with "" fails instead of passing
    // on a screen that was never measured.
    if (!shown) return "<not open>";
    std::string found;
    // The audit's other faults are dropped; only messages with this wording count here, and an
    // empty result means everything fits.
    for (const std::string& fault : plat::LayoutAudit::Check({shown->gameObject()}))
        if (fault.find("in a box of") != std::string::npos) found += "\n  " + fault;
    return found;
}

void Tab(MainFormToggleType tab) {
    auto* main = dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
    main->GetTab(tab).toggle->SetIsOn(true);
}

}  // namespace

// Every counter fits its box at the largest values the profile holds: coins and balls of 10^300, a level of
// a million and the most of every count (gems, keys, tickets, hero tokens, blueprints), on the main screen
// and the tabs that show them.
TEST(CountersInProcess, EveryCounterFitsItsBoxAtTheProfilesLargestValues) {
    InProcessGame game("counters");
    game.Do("the largest counts", [] {
        Data::UserData& u = User();
        for (auto f : {Data::FunctionUnlockType::Shop, Data::FunctionUnlockType::Gear,
                       Data::FunctionUnlockType::Hero, Data::FunctionUnlockType::Upgrade})
            u.functionUnlockDic.Set(f, {true, true});
        // Written out in full, 10^300 has 301 digits, far past any 64-bit integer.
        u.coinNum = BIorF(plat::BigInteger::Pow10(300));
        u.ballNum = BIorF(plat::BigInteger::Pow10(300));
        u.playerLevel = 1000000;
        u.gem = INT_MAX;
        u.rareKey = u.epicKey = u.ticketSkipAd = u.heroTokenNum = INT_MAX;
        // Blueprint counts are floats: 3.0e38 is just under the float maximum of about 3.4e38, so
        // it stays finite.
        for (auto t : {Data::BluePrintType::Weapon, Data::BluePrintType::Ring, Data::BluePrintType::Gloves,
                       Data::BluePrintType::Helmet, Data::BluePrintType::Armor, Data::BluePrintType::Shoes})
            u.bluePrintDic.Set(t, 3.0e38f);
        Give(101, 1, EquipQuality::White);
        // Fired after all the values are set, so that handlers read the final numbers.
        InProcessGame::Fire(PlayerCoinChangeEventArgs::Create());
        InProcessGame::Fire(PlayerDiamondChangeEventArgs::Create(0, INT_MAX));
        InProcessGame::Fire(UpdateHeroInfoEventArgs::Create());
    });
    game.Wait(5);
    game.Do("main", [&game] {
        EXPECT_EQ(Overflowing(EnumUIForm::UIMainForm), "");
        EXPECT_EQ(Overflowing(EnumUIForm::UIBattlePrepareForm), "");
        game.Screenshot("counters-main");
    });
    const std::pair<MainFormToggleType, EnumUIForm> tabs[] = {
        {MainFormToggleType::Shop, EnumUIForm::UIShopForm},
        {MainFormToggleType::Gear, EnumUIForm::UIEquipForm},
        {MainFormToggleType::Heroes, EnumUIForm::UIHeroesForm},
        {MainFormToggleType::Upgrade, EnumUIForm::UIUpgradeAttributeForm}};
    for (auto [tab, form] : tabs) {
        // Captured by value, because the loop variables are gone by the time Play runs this step.
        game.Do("tab", [tab] { Tab(tab); });
        game.WaitForForm(form);
        game.Wait(30);
        game.Do("fits", [&game, form] {
            EXPECT_EQ(Overflowing(form), "") << static_cast<int>(form);
            EXPECT_EQ(Overflowing(EnumUIForm::UIMainForm), "") << "the counters above it";
            // The form's number keeps each tab's screenshot name distinct.
            game.Screenshot("counters-" + std::to_string(static_cast<int>(form)));
        });
    }
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
