// The battle's ads on the real game and the desktop SDK of the shipped
// configuration, driven by taps: a revive by a rewarded video watched to the
// end (the battle goes on), one closed early (no revive, the notice, then the
// result), and the interstitial that opens a card pick. The overlay is
// photographed and the analytics file holds what happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "GameMain/Scripts/UI/UIReviveForm.h"
#include "GameMain/Scripts/UI/UISelectSkillForm.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "KestrunSDK/bridge/DesktopHost.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/host/desktop/DesktopAdOverlay.h"
#include "tests/game/battlescreens/BattleScreensTestKit.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace Varnel;
using namespace BattleScreensTestKit;

namespace {

// Null both without an SDK and while no ad is on screen, so the steps use it as their test for a
// playing ad. The overlay goes away once an ad is closed: fetch it anew in each step instead of
// keeping the pointer.
plat::DesktopAdOverlay* Overlay() {
    auto sdk = KestrunSDKNS::DesktopHost::Sdk();
    return sdk ? sdk->Overlay() : nullptr;
}
// Each line of the analytics file whose event is "ad" becomes one string of action, type and
// placement, such as "Show:RewardedVideo:ReviveAd". File order and repeats are kept.
std::vector<std::string> AdEvents(const std::string& user) {
    std::vector<std::string> ads;
    for (auto& line : sdktest::ReadJsonLines(std::filesystem::path(user) / "analytics.jsonl"))
        if (line["event"] == "ad")
            ads.push_back(line["action"].get<std::string>() + ":" + line["adType"].get<std::string>() + ":" +
                          line["placement"].get<std::string>());
    return ads;
}
// Compares whole strings, so "RewardReceived:RewardedVideo:ReviveAd" does not stand in for the
// same event under the placement "Revive". How often or in which order an event came is not looked
// at.
bool Holds(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

}  // namespace

// The steps are lined up here and run in order inside Play(), so whatever one step hands to a
// later one lives in a shared pointer. The second half reuses the running battle by clearing the
// used revive.
TEST(BattleAdsInProcess, ReviveByAVideoWatchedToTheEndAndNoReviveWhenClosedEarly) {
    InProcessGame game("battle-ads-revive");
    auto heroId = std::make_shared<int>(0);
    // The SDK object may not exist yet in the first frames, hence the null check before
    // AdsReady(). The battle starts only afterwards, so that the revive has a video to show.
    game.Until("ads ready",
               [] { return TovikKestrunSDK::instance() && TovikKestrunSDK::instance()->AdsReady(); });
    game.Do("start a battle", [] {
        User().isPlayerRevive = false;
        User().ticketSkipAd = 0;  // the revive needs the video
        InProcessGame::Fire(LoadLevelEventArgs::Create(1, 1, 1, true));
        InProcessGame::Fire(SendTroopEventArgs::Create(User().currentUnitId, false, false));
    });
    // The id in heroId tells the fallen hero from the revived one, which enters as a new entity.
    UntilTheReviveOffer(game, heroId);
    game.Do("revive by video", [] { Tap(Child(Revive(), "ReviveBtn")); });
    game.Until("the video plays", [] { return Overlay() != nullptr; });
    game.Wait(60);
    game.Do("photographed", [&game] { EXPECT_TRUE(game.Screenshot("revive-ad-playing")); });
    // Closing only after completed() makes this the rewarded case; the same tap made earlier is
    // the case of the second half.
    game.Until(
        "watched to the end", [] { return Overlay() && Overlay()->completed(); }, 1200);
    game.Do("closed", [] { Tap(Overlay()->closeButton()->gameObject()); });
    // All the conditions are needed: the ad and the offer must be gone, and a hero must stand
    // there whose id differs, since a hero alone could still be the fallen one.
    game.Until("revived: a new hero walks in", [heroId] {
        EntityUnitLogicBase* hero = Hero();
        return Overlay() == nullptr && Revive() == nullptr && hero && hero->Id() != *heroId;
    });
    game.Wait(30);
    game.Do("the battle goes on", [&game, heroId] {
        EXPECT_TRUE(User().isPlayerRevive);
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UISettlementForm), nullptr);
        EXPECT_TRUE(game.Screenshot("revive-ad-revived"));
        // The offer again (as for a fresh battle), this time with the video closed
        // early.
        User().isPlayerRevive = false;
        *heroId = Hero()->Id();
        // The flag above has to be cleared before this hero falls. With the revive still marked as
        // used the fall would open the result instead of the offer, and the next wait would fail.
        Weaken(Hero());
    });
    game.Until(
        "the revive offer opens again", [] { return Revive() != nullptr; }, 3600);
    game.Wait(10);
    game.Do("revive by video", [] { Tap(Child(Revive(), "ReviveBtn")); });
    game.Until("the video plays", [] { return Overlay() != nullptr; });
    game.Wait(30);
    // Had the video already ended, the tap would earn the revive and the checks below would test
    // the wrong case. ASSERT leaves only this lambda, which is enough to skip the tap.
    game.Do("closed early", [] {
        ASSERT_FALSE(Overlay()->completed());
        Tap(Overlay()->closeButton()->gameObject());
    });
    game.Until("the notice drops in",
               [] { return InProcessGame::Open(EnumUIForm::UIAdNotReadyForm) != nullptr; });
    game.Wait(20);
    game.Do("photographed", [&game] { EXPECT_TRUE(game.Screenshot("revive-ad-closed-early")); });
    // Nothing is tapped from here on: the offer is still open behind the notice, and its own
    // countdown has to lead to the result.
    game.Until(
        "no revive: the offer runs out into the result",
        [] { return InProcessGame::Open(EnumUIForm::UISettlementForm) != nullptr; }, 3600);
    game.Do("lost", [heroId] {
        EXPECT_EQ(Hero(), nullptr) << "the fallen hero stays down";
        EXPECT_EQ(Revive(), nullptr);
    });
    // The analytics are read only after a complete run; a failed one stops here with its own
    // message instead of a list of absent events.
    ASSERT_EQ(game.Play(), 0) << game.failure;

    // The folder is "inprocess-" plus the name given to InProcessGame above, so the two have to be
    // changed together.
    const auto ads = AdEvents(std::string(VARNEL_BINARY_DIR) + "/scenario/inprocess-battle-ads-revive");
    // Requests and shows are logged under ReviveAd, while the outcome also appears under Revive.
    // FailedShow is the trace expected from the video closed early; the rewards belong to the one
    // watched to the end.
    for (const char* event : {"Request:RewardedVideo:ReviveAd", "Show:RewardedVideo:ReviveAd",
                              "RewardReceived:RewardedVideo:ReviveAd", "RewardReceived:RewardedVideo:Revive",
                              "FailedShow:RewardedVideo:Revive"})
        EXPECT_TRUE(Holds(ads, event)) << event;
}

// From the third chapter every third card pick opens with an interstitial: it
// plays over the pick, is skipped by a tap once its skip time is over, and the
// pick goes on to a card bought by tap.
TEST(BattleAdsInProcess, TheThirdCardPickOpensWithAnInterstitial) {
    InProcessGame game("battle-ads-card-pick");
    game.Until("ads ready",
               [] { return TovikKestrunSDK::instance() && TovikKestrunSDK::instance()->AdsReady(); });
    // The pick is opened directly as number 3 instead of playing up to it. The no-ads purchase is
    // cleared so that the interstitial may show, and 500 balls pay for a card: a pick that can
    // offer nothing affordable ends at once.
    game.Do("open the third pick of chapter 3", [] {
        User().currentChapter = 3;
        User().hasBoughtNoAd = false;
        User().ballNum = BIorF(500);
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISelectSkillForm,
                                UISelectSkillParam::Create({1}, 3, false, false));
    });
    game.Until("the interstitial plays over the pick", [] {
        return Overlay() != nullptr && InProcessGame::Open(EnumUIForm::UISelectSkillForm) != nullptr;
    });
    game.Wait(20);
    game.Do("photographed", [&game] {
        EXPECT_EQ(Overlay()->kind(), plat::DesktopAdOverlay::Kind::Interstitial);
        EXPECT_TRUE(game.Screenshot("card-pick-interstitial"));
    });
    // The close button is tapped only when the remaining time has run down, because the skip is
    // not open before that.
    game.Until(
        "skippable", [] { return Overlay()->remaining() <= 0.0f; }, 1200);
    game.Do("skipped", [] { Tap(Overlay()->closeButton()->gameObject()); });
    game.Until("back to the pick", [] { return Overlay() == nullptr; });
    game.Wait(30);
    auto card = std::make_shared<int>(0);
    // The card's id is noted before the tap, since the form that knows it is gone by the time the
    // purchase is checked. Without an offer there would be no card in slot 0, hence the assertion
    // first.
    game.Do("buy the first card", [&game, card] {
        auto* pick = dynamic_cast<UISelectSkillForm*>(InProcessGame::Open(EnumUIForm::UISelectSkillForm));
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(pick->hasOffer());
        *card = pick->CardOfSlot(0);
        EXPECT_TRUE(game.Screenshot("card-pick-after-interstitial"));
        Tap(pick->Slot(0)->Find("BuyBtn")->gameObject());
    });
    game.Until("the pick closes",
               [] { return InProcessGame::Open(EnumUIForm::UISelectSkillForm) == nullptr; });
    // Find gives a pointer, null for a card never taken, so it is tested before it is read. Level
    // 1 means that the card was raised exactly once.
    game.Do("the card is the player's", [card] {
        const int* level = User().cardLevelDic.Find(*card);
        EXPECT_TRUE(level && *level == 1);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;

    const auto ads = AdEvents(std::string(VARNEL_BINARY_DIR) + "/scenario/inprocess-battle-ads-card-pick");
    // An interstitial that was skipped after its skip time still logs RewardReceived, unlike the
    // rewarded video closed early.
    for (const char* event :
         {"Request:Interstitial:CardInterstitialAutoAd", "Show:Interstitial:CardInterstitialAutoAd",
          "RewardReceived:Interstitial:CardInterstitialAutoAd"})
        EXPECT_TRUE(Holds(ads, event)) << event;
}
