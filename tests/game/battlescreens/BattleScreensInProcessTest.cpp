// The card pick, the revive offer and the result screen in the real game, headless: opened by the battle
// (a hero that falls) or the way the battle opens them, answered by taps on their buttons, with what they
// grant read from the profile and what they announce counted. Screenshots in screenshots/in-process.
#include <gtest/gtest.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Unit/DataUnit.h"
#include "GameMain/Scripts/Data/Unit/UnitData.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/UI/UILuckBagAwardForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/UI/UIReviveForm.h"
#include "GameMain/Scripts/UI/UISelectSkillForm.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/UI/UIUnitPick/UIChooseUnitForm.h"
#include "GameMain/Scripts/UI/UIUnitPick/UILuckyUnitCell.h"
#include "GameMain/Scripts/UI/UIUnitPick/UILuckyUnitForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/autoplay/AutoplayScript.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/ui/UIForm.h"
#include "tests/game/battlescreens/BattleScreensTestKit.h"

using namespace Varnel;
using namespace BattleScreensTestKit;

namespace {

// Null when the pick is not open, which the waits below use as the sign that it has closed. Each
// step asks again, because the form can go away between two steps.
UISelectSkillForm* Pick() {
    return dynamic_cast<UISelectSkillForm*>(InProcessGame::Open(EnumUIForm::UISelectSkillForm));
}
UISettlementForm* Result() {
    return dynamic_cast<UISettlementForm*>(InProcessGame::Open(EnumUIForm::UISettlementForm));
}

// Opens the pick as number 1, so the interstitial that belongs to every third pick stays out of
// these tests. A start pick differs from a later one by its caption.
void OpenPick(std::vector<int> heroes, bool isStartSelect) {
    auto* ui = GameEntry::UI();
    UIExtension::OpenUIForm(*ui, EnumUIForm::UISelectSkillForm,
                            UISelectSkillParam::Create(std::move(heroes), 1, false, isStartSelect));
}

// Shows a result without a battle behind it: the outcome, the wave reached and whether the player
// left are simply handed over.
void OpenResult(bool win, int wave, bool leave) {
    UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(win, wave, 1, leave));
}

}  // namespace

// Buying with balls, a paid re-roll by tap, the lock after a grant, get-all for a ticket, and an opening
// without any affordable offer, which ends the pick at once.
TEST(BattleScreensInProcess, CardPickSellsCardsForBallsAndLocksOnceAGrantStarts) {
    // One game runs through four picks in a row, and the event counters are never reset, so each
    // expected count below is a running total over the picks before it.
    InProcessGame game("card-pick");
    // Id and price of the card bought, noted before the tap and compared with the profile after
    // it.
    auto bought = std::make_shared<std::pair<int, float>>();
    game.Do("open", [&game] {
        game.Count(CollectedBallEventArgs::EventId);
        game.Count(BattleSkillEffectEventArgs::EventId);
        game.Count(BeginBattleTurnEventArgs::EventId);
        // Past the first fight: the battle tab's finger no longer holds every tap.
        User().GuideInfo.Set(Data::GuideStep::Battle, true);
        InProcessGame::Fire(HideGuidePrintFingerEventArgs::Create());
        // 200 balls pay for the first re-roll at 50 and leave 150 for a card. With no tickets,
        // nothing can be paid for in another way.
        User().ballNum = BIorF(200);
        User().cardLevelDic.Clear();
        User().ticketSkipAd = 0;
        OpenPick({1}, true);
    });
    game.WaitForForm(EnumUIForm::UISelectSkillForm);
    game.Wait(60);
    // A card id of 0 would be an empty slot, so all three slots must hold a card before anything
    // is tapped.
    game.Do("offer shown", [&game] {
        UISelectSkillForm* pick = Pick();
        ASSERT_TRUE(pick->hasOffer());
        for (int slot = 0; slot < 3; ++slot) EXPECT_NE(pick->CardOfSlot(slot), 0) << slot;
        EXPECT_TRUE(Child(pick, "ExtraText")->activeSelf()) << "a start pick shows its caption";
        EXPECT_TRUE(game.Screenshot("card-pick"));
        Tap(Child(pick, "RefreshBtn"));
    });
    game.Wait(70);
    // 200 less 50 leaves 150, and the next re-roll already costs 100. The change of balls has been
    // announced once so far.
    game.Do("re-rolled for 50 balls", [&game, bought] {
        UISelectSkillForm* pick = Pick();
        EXPECT_FLOAT_EQ(User().ballNum.f, 150);
        EXPECT_EQ(pick->offer().refreshTimes, 1);
        EXPECT_FLOAT_EQ(pick->RefreshPrice(), 100);
        EXPECT_EQ(game.counts[CollectedBallEventArgs::EventId], 1);
        const int card = pick->CardOfSlot(0);
        *bought = {card, pick->CardPrice(card)};
        // The purchase below needs a card that 150 balls can pay for; otherwise the tap would buy
        // nothing and the later checks would fail for a misleading reason.
        ASSERT_LE(bought->second, User().ballNum.f);
        Tap(pick->Slot(0)->Find("BuyBtn")->gameObject());
    });
    game.Wait(3);
    // The handlers are called directly, not through taps, so it is the lock itself that has to
    // refuse them. The totals show it: one skill effect for the one card, and two ball changes,
    // the re-roll and the purchase.
    game.Do("bought; later taps ignored", [&game, bought] {
        UISelectSkillForm* pick = Pick();
        ASSERT_NE(pick, nullptr);
        EXPECT_TRUE(pick->isInputLocked());
        EXPECT_FLOAT_EQ(User().ballNum.f, 150 - bought->second);
        EXPECT_EQ(*User().cardLevelDic.Find(bought->first), 1);
        pick->OnClickSkill(pick->CardOfSlot(1));
        pick->OnRefreshBtnClick();
        pick->OnGetAllBallClick();
        EXPECT_EQ(game.counts[BattleSkillEffectEventArgs::EventId], 1);
        EXPECT_EQ(game.counts[CollectedBallEventArgs::EventId], 2);
        EXPECT_TRUE(game.Screenshot("card-pick-bought"));
    });
    // The chosen card grows to 1.1 at an even pace: equal steps in equal times.
    auto grow = std::make_shared<std::vector<float>>();
    // Three samples at equal distances give two steps to compare, so the moment at which the
    // growth began does not matter. Slot 0 is watched because its card was the one bought.
    for (int sample = 0; sample < 3; ++sample) {
        if (sample > 0) game.Wait(6);
        game.Do("chosen card growing", [grow] { grow->push_back(Pick()->Slot(0)->localScale().x); });
    }
    // The lower bound keeps a card that has stopped growing from passing, as two steps of zero
    // would be equal too. The upper bound makes sure that the last sample was taken before the
    // end, where a step would be cut short.
    game.Do("grows linearly", [grow] {
        ASSERT_EQ(grow->size(), 3u);
        const float first = (*grow)[1] - (*grow)[0], second = (*grow)[2] - (*grow)[1];
        EXPECT_GT(first, 0.01f) << "still growing";
        EXPECT_NEAR(second, first, 0.003f) << (*grow)[0] << " " << (*grow)[1] << " " << (*grow)[2];
        EXPECT_LT((*grow)[2], 1.1f);
    });
    game.Until("closed after the closing animation", [] { return Pick() == nullptr; });
    // BeginBattleTurn is the sign that the battle goes on, and a finished pick must send it once.
    // The next pick starts from one ticket, 120 balls and no cards, so that each effect of get-all
    // can be read off exactly.
    game.Do("battle resumed once", [&game] {
        EXPECT_EQ(game.counts[BeginBattleTurnEventArgs::EventId], 1);
        // Get-all for a skip-ad ticket: every card raised once, the balls spent, one grant only.
        User().ticketSkipAd = 1;
        User().ballNum = BIorF(120);
        User().cardLevelDic.Clear();
        OpenPick({2}, false);
    });
    game.WaitForForm(EnumUIForm::UISelectSkillForm);
    game.Wait(40);
    // Only the first call may act. A second grant would show as a card at level 2, since each of
    // the three must stand at 1, while the ticket goes from 1 to 0 and the 120 balls to 0.
    game.Do("get all", [&game] {
        UISelectSkillForm* pick = Pick();
        ASSERT_TRUE(pick->hasOffer());
        EXPECT_TRUE(Child(pick, "RefreshAdBtn/ticketInfo")->activeSelf()) << "the badge shows the ticket";
        pick->OnGetAllBallClick();
        pick->OnGetAllBallClick();
        pick->OnCardAdClick(nullptr, pick->CardOfSlot(2));
        pick->OnRefreshAdBtnClick();
        EXPECT_EQ(User().ticketSkipAd, 0);
        EXPECT_FLOAT_EQ(User().ballNum.f, 0);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(*User().cardLevelDic.Find(pick->CardOfSlot(slot)), 1);
    });
    game.Wait(2);
    // Running totals: one skill effect from the purchase and three from get-all make 4. The balls
    // changed twice before and once now, for all three cards together, which makes 3.
    game.Do("one grant of three cards", [&game] {
        EXPECT_EQ(game.counts[BattleSkillEffectEventArgs::EventId], 4);
        EXPECT_EQ(game.counts[CollectedBallEventArgs::EventId], 3);
    });
    game.Until("closed", [] { return Pick() == nullptr; });
    // With no balls no card can be paid for, so the pick has nothing to offer. The count stands at
    // 2 here and must reach 3 without a tap.
    game.Do("no offer", [&game] {
        EXPECT_EQ(game.counts[BeginBattleTurnEventArgs::EventId], 2);
        User().ballNum = BIorF(0);
        User().cardLevelDic.Clear();
        OpenPick({1}, false);
    });
    // The event is awaited instead of the form, because this pick may already be closed again
    // before a step could find it open.
    game.Until("a pick without an affordable offer ends at once",
               [&game] { return game.counts[BeginBattleTurnEventArgs::EventId] == 3; });
    game.Until("and closes", [] { return Pick() == nullptr; });
    // Closed from outside mid-grant (what the leave confirmation does): the battle is not resumed.
    game.Do("open again", [] {
        User().ballNum = BIorF(200);
        OpenPick({1}, false);
    });
    game.WaitForForm(EnumUIForm::UISelectSkillForm);
    game.Wait(30);
    // The lock proves that the grant is under way. Closing in the same step leaves its closing
    // animation no time to finish and resume the battle by itself.
    game.Do("buy, then the screen is closed", [] {
        UISelectSkillForm* pick = Pick();
        pick->OnClickSkill(pick->CardOfSlot(0));
        ASSERT_TRUE(pick->isInputLocked());
        UIExtension::CloseUIForm(pick);
    });
    // The long wait gives a late resume the time to show up. The count must stay at the 3 of the
    // earlier picks.
    game.Wait(150);
    game.Do("no resume after a close from outside", [&game] {
        EXPECT_EQ(Pick(), nullptr);
        EXPECT_EQ(game.counts[BeginBattleTurnEventArgs::EventId], 3);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// A hero that falls in a real battle gets the revive offer; a ticket revives it by a tap. Falling again
// (the revive is used) opens the result screen, whose double reward a ticket pays; the result closes to
// the main screen. Then a won chapter with equipment bonuses, and a left battle.
TEST(BattleScreensInProcess, ReviveOnceThenTheResultGrantsAndDoublesItsRewards) {
    // The real battle comes first because it yields the revive and the counted loss; the won
    // chapter, the left battle and the last offer are then opened directly, on the same profile.
    InProcessGame game("revive-result");
    // The balance noted before each reward. It is taken anew after every grant, so each check
    // measures one reward alone.
    auto coins = std::make_shared<float>(0);
    auto heroId = std::make_shared<int>(0);
    // Of the two tickets one pays for the revive and one for the double reward. The fail count
    // starts at 0, so that the coming loss is the first and brings its unlock.
    game.Do("start a battle", [&game] {
        game.Count(SendTroopEventArgs::EventId);
        game.Count(BattleStateChangedEventArgs::EventId);
        // Past the first fight: the battle tab's finger no longer holds every tap.
        User().GuideInfo.Set(Data::GuideStep::Battle, true);
        InProcessGame::Fire(HideGuidePrintFingerEventArgs::Create());
        User().isPlayerRevive = false;
        User().ticketSkipAd = 2;
        User().playerFailCount = 0;
        InProcessGame::Fire(LoadLevelEventArgs::Create(1, 1, 1, true));
        InProcessGame::Fire(SendTroopEventArgs::Create(User().currentUnitId, false, false));
    });
    UntilTheReviveOffer(game, heroId);
    // A time left below the full countdown shows that the offer's clock is already running when
    // the button is tapped.
    game.Do("revive for a ticket", [&game] {
        UIReviveForm* revive = Revive();
        EXPECT_LT(revive->timeCountDown(), UIReviveForm::CountDownTime);
        EXPECT_TRUE(Child(revive, "ticketInfo")->activeSelf());
        EXPECT_TRUE(game.Screenshot("revive"));
        Tap(Child(revive, "ReviveBtn"));
    });
    // The offer closing is not enough: a hero with another id must have entered, since the fallen
    // one does not come back as the same entity.
    game.Until("revived", [heroId] {
        EntityUnitLogicBase* hero = Hero();
        return Revive() == nullptr && hero && hero->Id() != *heroId;
    });
    // The revive sends its hero by the same event as the first troop, hence the count of 2. The
    // coins are noted before the hero is weakened, so that the balance is the one before the loss.
    game.Do("the revive is used", [&game, coins] {
        EXPECT_TRUE(User().isPlayerRevive);
        EXPECT_EQ(User().ticketSkipAd, 1);
        EXPECT_EQ(game.counts[SendTroopEventArgs::EventId], 2) << "the troop and the revive";
        *coins = User().coinNum.f;
        Weaken(Hero());
    });
    // The revive is used up, so this fall skips the offer and leads straight to the result.
    game.Until(
        "the loss opens the result", [] { return Result() != nullptr; }, 3600);
    game.Wait(5);
    // The balance rises by 160 for the unlock plus the whole part of the shown reward: a reward of
    // 12.7 would add 12. The 160 comes only with the first loss, which is why the fail count is
    // checked before it.
    game.Do("loss rewards, first-loss unlock, double for a ticket", [&game, coins] {
        UISettlementForm* result = Result();
        EXPECT_EQ(User().playerFailCount, 1);
        const int scaled = static_cast<int>(result->rewardCoinNum());
        EXPECT_FLOAT_EQ(User().coinNum.f, *coins + 160 + scaled) << "the first loss unlocks the upgrades";
        auto* wave = Child(result, "WaveText")->GetComponent<plat::Text>();
        EXPECT_EQ(wave->text(), "1/5");
        EXPECT_TRUE(Child(result, "RewardInfo")->activeSelf());
        EXPECT_TRUE(game.Screenshot("result-loss"));
        *coins = User().coinNum.f;
        Tap(Child(result, "DoubleRewardBtn"));
    });
    game.Until("the double closes the result", [] { return Result() == nullptr; });
    // The second ticket is spent. For the won chapter a coin bonus of 0.25 and an epic key value
    // of 150 are set, and the keys are put to 0 so that the total afterwards equals the drop.
    game.Do("doubled; the main screen takes over", [&game, coins] {
        EXPECT_EQ(User().ticketSkipAd, 0);
        EXPECT_GE(User().coinNum.f, *coins);
        EXPECT_GE(game.counts[BattleStateChangedEventArgs::EventId], 1);
        User().equipBuffAward.Set(Data::EquipBuffAward::Coin, 0.25f);
        User().equipBuffAward.Set(Data::EquipBuffAward::EpicKey, 150.0f);
        *coins = User().coinNum.f;
        User().epicKey = 0;
        OpenResult(true, 5, false);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    // 200 coins times 1.25 make 250. The epic key bonus has to bring at least one key, and the
    // profile must hold exactly as many as the screen reports. A win hides the wave text that a
    // loss shows.
    game.Do("a won chapter with equipment bonuses", [&game, coins] {
        UISettlementForm* result = Result();
        EXPECT_FLOAT_EQ(result->rewardCoinNum(), 250) << "200 coins and 25 % more";
        EXPECT_FLOAT_EQ(User().coinNum.f, *coins + 250);
        EXPECT_GE(result->epicKeyDropCount(), 1);
        EXPECT_EQ(User().epicKey, result->epicKeyDropCount());
        EXPECT_FALSE(Child(result, "WaveText")->activeSelf());
        EXPECT_EQ(result->selectedEquipIdList().size(), 1u);
        EXPECT_TRUE(game.Screenshot("result-win"));
        Tap(Child(result, "TipText"));
    });
    game.Until("a tap closes it", [] { return Result() == nullptr; });
    // The bonuses are cleared and the balance noted again, so that a coin gained in the next
    // result could only come from the left battle.
    game.Do("a left battle", [coins] {
        User().equipBuffAward.Clear();
        *coins = User().coinNum.f;
        OpenResult(false, 2, true);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Wait(5);
    // The fail count keeps the 1 of the real loss: leaving is not a loss. Without a reward there
    // is nothing to double, so that button is hidden as well.
    game.Do("no reward, no loss counted", [&game, coins] {
        UISettlementForm* result = Result();
        EXPECT_FALSE(Child(result, "RewardInfo")->activeSelf());
        EXPECT_FALSE(Child(result, "DoubleRewardBtn")->activeSelf());
        EXPECT_TRUE(result->CellTexts().empty());
        EXPECT_FLOAT_EQ(User().coinNum.f, *coins);
        EXPECT_EQ(User().playerFailCount, 1);
        EXPECT_TRUE(game.Screenshot("result-leave"));
        result->CloseAndStop();
    });
    // An offer left alone: it stands still while the game is paused, then its time runs out and the
    // result opens with the battle's own result (a fresh record, not the one the offer was opened with).
    auto left = std::make_shared<float>(0);
    // The flag is cleared because the battle above has used up its revive. Wave 3 is handed over
    // so that the result at the end can be recognised by it.
    game.Do("a revive offer", [] {
        User().isPlayerRevive = false;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(false, 3, 1, false));
    });
    game.WaitForForm(EnumUIForm::UIReviveForm);
    // Time left and pause are set in the same step, so no countdown can slip in between and the
    // comparison below can be exact.
    game.Do("paused", [left] {
        *left = Revive()->timeCountDown();
        plat::MainLoop::Current()->SetTimeScale(0);
    });
    // The wait itself goes on at a time scale of 0; only the countdown has to stand still.
    game.Wait(90);
    // The text must match the stored time as well, not just the number behind it. The time scale
    // has to return to 1 here, or the offer would never run out and the next wait would fail.
    game.Do("the countdown stood still", [left] {
        EXPECT_FLOAT_EQ(Revive()->timeCountDown(), *left);
        EXPECT_EQ(Child(Revive(), "CountDownText")->GetComponent<plat::Text>()->text(),
                  std::to_string(UIReviveForm::ShownSeconds(*left)));
        plat::MainLoop::Current()->SetTimeScale(1);
    });
    // Both halves matter: the offer must be gone and the result must be there in its place.
    game.Until(
        "the time runs out", [] { return Revive() == nullptr && Result() != nullptr; }, 600);
    game.Wait(3);
    // Letting the time run out uses up the revive just as taking it does.
    game.Do("declined: the result of wave 3", [] {
        EXPECT_TRUE(User().isPlayerRevive);
        EXPECT_EQ(Child(Result(), "WaveText")->GetComponent<plat::Text>()->text(), "3/5");
        Result()->CloseAndStop();
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The halves are exact in a float, so they are true ties: 4.5 gives 4, 3.5 gives 4 and 2.5 gives
// 2. Others go to the nearest whole, 4.6 to 5, and at 0.4 the display already reads 0 although
// time is left.
TEST(BattleScreensRules, ReviveCountdownShowsRoundedSecondsHalvesToEven) {
    struct Case {
        float left;
        int shown;
    };
    for (Case c : {Case{4.6f, 5}, Case{4.5f, 4}, Case{3.5f, 4}, Case{0.4f, 0}, Case{5.0f, 5}, Case{2.5f, 2}})
        EXPECT_EQ(UIReviveForm::ShownSeconds(c.left), c.shown) << c.left;
}

namespace {

// Finds a form by the path it was opened with, so the name must be the one given to OpenByAsset.
// Null when it is not open, already destroyed or run by another logic class, which lets the waits
// treat all of these as closed.
template <class T>
T* ByAsset(const char* form) {
    plat::UIForm* f =
        GameEntry::UI()->GetUIForm(std::string("Assets/GameMain/UI/UIForms/") + form + ".prefab");
    return f && !f->IsDestroyed() ? dynamic_cast<T*>(f->Logic()) : nullptr;
}
// Only the raw pointer is passed on and its type is lost: the caller must hand over what this form
// expects and keep it alive while the form uses it.
void OpenByAsset(const char* form, void* userData) {
    GameEntry::UI()->OpenUIForm(std::string("Assets/GameMain/UI/UIForms/") + form + ".prefab", "Popup", 0,
                                false, userData);
}

}  // namespace

// The bag and unit screens opened by their templates: the lucky bag stops the game and, for a ticket,
// announces its award and grants nothing; the unit list closes on a tap; the turntable fills its cells round,
// spins, and once stopped its button closes it and the game runs again.
TEST(BattleScreensInProcess, DormantScreensOpenedByTheirTemplates) {
    // The three screens run one after the other in one game. The bag and the turntable stop time,
    // so each has to give it back before the next part can be trusted to run normally.
    InProcessGame game("dormant");
    // The data behind the forms is held out here, because the forms get a bare pointer: a local of
    // the opening step would be gone when that step returns.
    auto levels = std::make_shared<std::vector<int>>(std::vector<int>{2, 6});
    auto units = std::make_shared<Data::UIChooseUnitForm::UnitList>();
    auto wheel = std::make_shared<Data::UILuckyUnitForm::UnitMap>();
    auto gemsBefore = std::make_shared<int>(0);
    auto coinsBefore = std::make_shared<float>(0.0f);
    // Gems and coins are noted before the bag opens, to show afterwards that neither has moved.
    game.Do("lucky bag", [&game, levels, gemsBefore, coinsBefore] {
        game.Count(WatchAdSucceedEventArgs::EventId);
        User().ticketSkipAd = 1;
        *gemsBefore = User().gem;
        *coinsBefore = User().coinNum.f;
        OpenByAsset("UILuckBagAwardForm", levels.get());
    });
    game.Until("bag open", [] { return ByAsset<UILuckBagAwardForm>("UILuckBagAwardForm") != nullptr; });
    game.Wait(3);
    // The award may be of either kind, so both are accepted. Food is compared with the formula for
    // the levels 2 and 6 passed in, within 1, while diamonds are a fixed amount.
    game.Do("the bag stops the game", [&game] {
        auto* bag = ByAsset<UILuckBagAwardForm>("UILuckBagAwardForm");
        EXPECT_FLOAT_EQ(plat::MainLoop::Current()->TimeScale(), 0);
        if (bag->awardType() == UILuckBagAwardForm::AwardType::Food)
            EXPECT_NEAR(bag->award(), UILuckBagAwardForm::GetFoodAward(2, 6), 1);
        else
            EXPECT_FLOAT_EQ(bag->award(), UILuckBagAwardForm::DiamondAward);
        EXPECT_TRUE(Child(bag, "ad_ticket_icon")->activeSelf());
        EXPECT_TRUE(game.Screenshot("lucky-bag"));
        Tap(Child(bag, "ad_btn"));
    });
    game.Until("claimed and closed",
               [] { return ByAsset<UILuckBagAwardForm>("UILuckBagAwardForm") == nullptr; });
    game.Wait(3);
    // Paying with the ticket sends the success event once, and time runs again after the close.
    // The list then gets the units 1 to 4, in that order.
    game.Do("a ticket spent, the game goes on", [&game, units, gemsBefore, coinsBefore] {
        EXPECT_EQ(User().ticketSkipAd, 0);
        EXPECT_EQ(User().gem, *gemsBefore) << "the bag grants nothing to the profile";
        EXPECT_FLOAT_EQ(User().coinNum.f, *coinsBefore) << "nor coins for its food";
        EXPECT_EQ(game.counts[WatchAdSucceedEventArgs::EventId], 1);
        EXPECT_FLOAT_EQ(plat::MainLoop::Current()->TimeScale(), 1);
        auto* unitTable = Data::DataBase::GetModule<Data::DataUnit>();
        for (int id = 1; id <= 4; ++id) units->push_back(unitTable->GetUnitData(id));
        OpenByAsset("UIChooseUnitForm", units.get());
    });
    game.Until("unit list open",
               [] { return ByAsset<Data::UIChooseUnitForm>("UIChooseUnitForm") != nullptr; });
    game.Wait(3);
    // The cells are numbered from 0, so UnitCell2 is the third.
    game.Do("tap the third unit", [&game] {
        auto* list = ByAsset<Data::UIChooseUnitForm>("UIChooseUnitForm");
        EXPECT_TRUE(game.Screenshot("choose-unit"));
        Tap(Child(list, "UnitCell2")->transform()->Find("btnBg")->gameObject());
    });
    game.Until("the list closes on the tap",
               [] { return ByAsset<Data::UIChooseUnitForm>("UIChooseUnitForm") == nullptr; });
    // Three units keyed by their id, fewer than the wheel has cells, so that some must appear more
    // than once.
    game.Do("turntable", [wheel] {
        auto* unitTable = Data::DataBase::GetModule<Data::DataUnit>();
        for (int id = 1; id <= 3; ++id) (*wheel)[id] = unitTable->GetUnitData(id);
        OpenByAsset("UILuckyUnitForm", wheel.get());
    });
    game.Until("turntable open", [] { return ByAsset<Data::UILuckyUnitForm>("UILuckyUnitForm") != nullptr; });
    game.Wait(60);
    // The cells run 1 2 3 1 2 and the last one shows 2 again, so a plain round of the three units
    // would not match. This first tap on the button only ends the spin.
    game.Do("three units over six cells: 1 2 3 1 2 2", [&game] {
        auto* wheelForm = ByAsset<Data::UILuckyUnitForm>("UILuckyUnitForm");
        ASSERT_EQ(wheelForm->cellsCount(), 6);
        std::vector<int> shown;
        for (auto* cell : wheelForm->cells()) shown.push_back(cell->unitData->Id());
        EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2, 2}));
        EXPECT_FLOAT_EQ(plat::MainLoop::Current()->TimeScale(), 0) << "the spin stops the game";
        EXPECT_TRUE(game.Screenshot("lucky-unit"));
        Tap(Child(wheelForm, "continueBtn"));
    });
    game.Wait(10);
    // Any of the six cells may win, so only the range of the index is checked. The same button,
    // tapped a second time, now has to close the form.
    game.Do("stopped on its result", [] {
        auto* wheelForm = ByAsset<Data::UILuckyUnitForm>("UILuckyUnitForm");
        EXPECT_LT(wheelForm->resultIndex(), 6);
        EXPECT_FLOAT_EQ(plat::MainLoop::Current()->TimeScale(), 0) << "still stopped while it blinks";
        Tap(Child(wheelForm, "continueBtn"));
    });
    game.Until("the button closes the stopped turntable",
               [] { return ByAsset<Data::UILuckyUnitForm>("UILuckyUnitForm") == nullptr; });
    // The turntable held the time scale at 0 until its end; closing it has to set it back to 1.
    game.Do("the game runs again", [] { EXPECT_FLOAT_EQ(plat::MainLoop::Current()->TimeScale(), 1); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
