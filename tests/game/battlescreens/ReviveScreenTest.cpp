// The revive offer opened the way the battle opens it, headless in the real game: its texts, the countdown
// it shows (seconds and the ring), a revive for a ticket that sends the hero back once, and a decline that
// opens the result of the same battle and tells the battle it is settled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/UI/UIReviveForm.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/battlescreens/BattleScreensTestKit.h"

using namespace Varnel;
using namespace BattleScreensTestKit;

namespace {

// Null while no result is open. The waits use this both for its opening and for its closing.
UISettlementForm* Result() {
    return dynamic_cast<UISettlementForm*>(InProcessGame::Open(EnumUIForm::UISettlementForm));
}

std::string TextOf(UGuiForm* form, const char* name) {
    plat::GameObject* o = Child(form, name);
    plat::Text* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

// Troops sent and battle states changed, in order of arrival. A revive shows in the first list and
// a settled battle in the second, so one being filled while the other is empty tells the two
// outcomes apart. The unnamed namespace keeps this type apart from the one of the same name in the
// card pick test.
struct Seen {
    std::vector<std::tuple<int, bool, bool>> troops;  // (unit, revive, enemy)
    std::vector<std::pair<BattleState, BattleState>> states;
};

}  // namespace

TEST(ReviveScreen, CountdownTextsTicketReviveAndDecline) {
    InProcessGame game("revive-screen");
    // Shared by the queued steps and the event handlers, and also the owner key by which the
    // handlers are removed at the end.
    auto seen = std::make_shared<Seen>();
    game.Do("listen and open the offer", [seen] {
        GameEntry::Event()->Subscribe(
            SendTroopEventArgs::EventId,
            plat::EventHandler::Bind(seen.get(), "troops", [seen](void*, plat::GameEventArgs& e) {
                auto& t = static_cast<SendTroopEventArgs&>(e);
                seen->troops.emplace_back(t.UnitId, t.IsRevive, t.IsEnemy);
            }));
        GameEntry::Event()->Subscribe(
            BattleStateChangedEventArgs::EventId,
            plat::EventHandler::Bind(seen.get(), "states", [seen](void*, plat::GameEventArgs& e) {
                auto& s = static_cast<BattleStateChangedEventArgs&>(e);
                seen->states.emplace_back(s.StateBeforeChange, s.StateAfterChange);
            }));
        // Both ways out of an offer raise this flag, so it is lowered before each new offer.
        // Otherwise the checks for true could pass on an old value.
        User().isPlayerRevive = false;
        User().ticketSkipAd = 2;
        User().currentChapter = 1;
        // The record holds, in order, whether the battle was won, its wave, its chapter and
        // whether the player left it. The results opened later are checked against these values.
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(false, 3, 1, false));
    });
    game.WaitForForm(EnumUIForm::UIReviveForm);
    game.Do("the texts and a full ring", [] {
        UIReviveForm* revive = Revive();
        EXPECT_EQ(TextOf(revive, "TipText"), UIText::Word(WordIDs::UIReviveForm_Adapt_TipText));
        EXPECT_EQ(TextOf(revive, "TitleText"), UIText::Word(WordIDs::UIReviveForm_Adapt_titleText));
        EXPECT_EQ(TextOf(revive, "ReviveText"), UIText::Word(WordIDs::UIReviveForm_Adapt_ReviveText));
        EXPECT_TRUE(Child(revive, "ticketInfo")->activeSelf()) << "a ticket is held";
        EXPECT_EQ(TextOf(revive, "CountDownText"), "5");
        // The ring is compared with the form's own remaining time, since a little of the five
        // seconds may already have passed by now.
        EXPECT_FLOAT_EQ(Child(revive, "CountDownIcon")->GetComponent<plat::Image>()->fillAmount(),
                        revive->timeCountDown() / UIReviveForm::CountDownTime);
        // The form has to copy what it needs and release the record on opening. It can still pass
        // the battle on later, as the results below show.
        EXPECT_EQ(plat::ReferencePool::UsingCount<UISettlementParam>(), 0u) << "the open record went back";
    });
    game.Wait(40);
    // Revive() gives null once the form is closed, so its pointer is kept here for a look at the
    // hidden object afterwards.
    auto form = std::make_shared<UIReviveForm*>(nullptr);
    game.Do("the countdown runs: seconds shown and the ring's share", [form] {
        UIReviveForm* revive = Revive();
        *form = revive;
        const float left = revive->timeCountDown();
        // At least 0.3 seconds must have gone by after the wait, which proves that the countdown
        // runs, while the offer is still open.
        EXPECT_LT(left, UIReviveForm::CountDownTime - 0.3f);
        EXPECT_GT(left, 0.0f);
        // The shown number is derived from the same remaining time as the ring, so both are
        // checked against one reading.
        EXPECT_EQ(TextOf(revive, "CountDownText"), std::to_string(UIReviveForm::ShownSeconds(left)));
        EXPECT_FLOAT_EQ(Child(revive, "CountDownIcon")->GetComponent<plat::Image>()->fillAmount(),
                        left / UIReviveForm::CountDownTime);
        // Called twice within one step, before the form can close. Two tickets are held, so a
        // second revive could be paid for and would show as a second troop and a count of 0.
        revive->OnReviveButtonClick();
        revive->OnReviveButtonClick();  // a second tap revives nothing more
    });
    game.Until("revived", [] { return Revive() == nullptr; });
    game.Wait(3);
    game.Do("one troop sent back for the ticket; nothing settled", [seen, form] {
        // The closed form still exists and can be read: closing hides its object and does not
        // destroy it at once.
        EXPECT_FALSE((*form)->gameObject()->activeSelf()) << "a closed offer leaves the view";
        EXPECT_TRUE(User().isPlayerRevive);
        EXPECT_EQ(User().ticketSkipAd, 1) << "one ticket for one revive";
        // Exactly one entry: the player's current unit, marked as a revive and not as an enemy.
        EXPECT_EQ(seen->troops,
                  (std::vector<std::tuple<int, bool, bool>>{{User().currentUnitId, true, false}}));
        // A revive continues the battle, so no change of state and no result may follow it.
        EXPECT_TRUE(seen->states.empty());
        EXPECT_EQ(Result(), nullptr);
        // Emptied before the next offer, where an empty list has to prove that declining sends
        // nobody.
        seen->troops.clear();
        User().isPlayerRevive = false;
        User().ticketSkipAd = 0;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(false, 4, 1, false));
    });
    game.WaitForForm(EnumUIForm::UIReviveForm);
    game.Wait(5);
    game.Do("no ticket: the badge is gone, and a tap outside declines", [] {
        UIReviveForm* revive = Revive();
        EXPECT_FALSE(Child(revive, "ticketInfo")->activeSelf());
        // The time used up by the first offer must not carry over into this one.
        EXPECT_EQ(TextOf(revive, "CountDownText"), "5") << "a fresh countdown";
        EXPECT_FLOAT_EQ(revive->gameObject()->GetComponent<plat::CanvasGroup>()->alpha, 1.0f)
            << "faded in again";
        plat::PointerEventData tap;
        // Both taps come before the form can close. A second decline would add a second state
        // change to the list compared below.
        revive->OnPointerClick(tap);
        revive->OnPointerClick(tap);  // a second tap declines nothing more
    });
    // Waits for both the offer's closing and the result's opening, without assuming which comes
    // first.
    game.Until("the result opens", [] { return Revive() == nullptr && Result() != nullptr; });
    game.Wait(3);
    game.Do("the result of the same battle; the battle is settled", [seen] {
        // Set after a decline too, so this flag does not show that the hero came back. The empty
        // troop list does.
        EXPECT_TRUE(User().isPlayerRevive);
        EXPECT_FALSE(Result()->IsWin());
        // Wave 4 comes from this offer's record. The first offer had wave 3, so a value left over
        // from it would show.
        EXPECT_EQ(Result()->CurrentWave(), 4);
        EXPECT_EQ(TextOf(Result(), "WaveText"), "4/5");
        EXPECT_TRUE(seen->troops.empty()) << "no revive";
        EXPECT_EQ(seen->states, (std::vector<std::pair<BattleState, BattleState>>{
                                    {BattleState::Battling, BattleState::Settlement}}));
        // The result is closed, and its closing awaited, before another offer opens, so that the
        // next result is a new one.
        Result()->CloseAndStop();
    });
    // The offer passes its battle on whole: a won record of chapter 2, left to run out.
    game.Until("closed", [] { return Result() == nullptr; });
    game.Do("an offer with a won record of chapter 2", [seen] {
        // Without this the change from the previous decline would still be in the list, and the
        // comparison with a single entry would fail.
        seen->states.clear();
        User().isPlayerRevive = false;
        // The coins are compared with the chapter's bare reward below, so nothing may remain here
        // that could add to it.
        User().equipBuffAward.Clear();
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(true, 5, 2, false));
    });
    game.WaitForForm(EnumUIForm::UIReviveForm);
    // The wait also ends if the offer disappears early. That avoids reading a closed form and lets
    // the next step report it.
    game.Until(
        "under a second left", [] { return !Revive() || Revive()->timeCountDown() < 0.9f; }, 600);
    game.Do("still offered", [] {
        ASSERT_NE(Revive(), nullptr) << "the offer runs its five seconds";
        EXPECT_GT(Revive()->timeCountDown(), 0.0f);
        // Part of a second is shown as a whole one: with less than 0.9 left the text still reads
        // 1, so 0 does not appear while the offer stands.
        EXPECT_EQ(TextOf(Revive(), "CountDownText"), "1");
    });
    game.Until(
        "the time runs out into the result", [] { return Revive() == nullptr && Result() != nullptr; }, 600);
    game.Wait(3);
    game.Do("won, with chapter 2's reward", [seen] {
        EXPECT_TRUE(Result()->IsWin());
        EXPECT_EQ(Result()->CurrentWave(), 5);
        const std::string reward = Data::DataBase::GetModule<Data::DataWave>()->GetChapterData(2)->Reward();
        // Takes the number between the four-character prefix and the first bar. For "1_1_500|..."
        // the bar is at 7, so 7 - 4 = 3 characters give "500". Without a bar the length becomes
        // huge and the rest of the string is taken.
        const std::string coins = reward.substr(4, reward.find('|') - 4);  // "1_1_N|..."
        // Stops before the number is converted if the reward does not begin with the prefix that
        // the cut above relies on.
        ASSERT_EQ(reward.rfind("1_1_", 0), 0u) << reward;
        EXPECT_FLOAT_EQ(Result()->rewardCoinNum(), std::stof(coins));
        // The state change is the same as for a lost battle. Winning shows only in the result.
        EXPECT_EQ(seen->states, (std::vector<std::pair<BattleState, BattleState>>{
                                    {BattleState::Battling, BattleState::Settlement}}));
        Result()->CloseAndStop();
    });
    game.Until("closed", [] { return Result() == nullptr; });
    game.Do("an offer of a left battle", [] {
        User().isPlayerRevive = false;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(false, 2, 1, true));
    });
    game.WaitForForm(EnumUIForm::UIReviveForm);
    game.Wait(5);
    // Tapped on a text inside the form, not by calling the form's handler as before, so the tap
    // has to find its way from the child to the decline.
    game.Do("declined", [] { Tap(Child(Revive(), "TipText")); });
    game.Until("the result opens", [] { return Revive() == nullptr && Result() != nullptr; });
    game.Wait(3);
    game.Do("left: no reward", [] {
        // Only the record's last value says that the battle was left, so a hidden reward proves
        // that the offer passed it on.
        EXPECT_FALSE(Child(Result(), "RewardInfo")->activeSelf());
        Result()->CloseAndStop();
    });
    // Closed from outside (as when the player leaves the battle): a later tap revives nothing.
    game.Until("closed", [] { return Result() == nullptr; });
    game.Do("an offer", [seen] {
        seen->troops.clear();
        User().isPlayerRevive = false;
        // A ticket is held so that a revive would be possible. With none, the unchanged count
        // would prove nothing about the late tap.
        User().ticketSkipAd = 1;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(false, 2, 1, false));
    });
    game.WaitForForm(EnumUIForm::UIReviveForm);
    game.Do("closed from outside, then tapped", [] {
        UIReviveForm* revive = Revive();
        // The tap follows in the same step, so the pointer is still good and the form has already
        // been told to close.
        UIExtension::CloseUIForm(revive);
        revive->OnReviveButtonClick();
        EXPECT_EQ(User().ticketSkipAd, 1);
        EXPECT_FALSE(User().isPlayerRevive);
    });
    game.Wait(3);
    // Checked after a few more turns of the game, so a troop announced late would also be caught.
    game.Do("no troop", [seen] { EXPECT_TRUE(seen->troops.empty()); });
    // Both handlers go at once, found by the owner given to Bind.
    game.Do("unsubscribe", [seen] { GameEntry::Event()->UnsubscribeOwner(seen.get()); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Declined while a result already shows (opened by another path), the offer's fresh record is refused by the
// screen and goes back to its pool; the result that shows is left as it was.
TEST(ReviveScreen, ADeclineWhileAResultShowsLeavesNoRecordInUse) {
    // A game of its own, so no form or record from the test above takes part.
    InProcessGame game("revive-result-showing");
    game.Do("a result, then the offer", [] {
        User().isPlayerRevive = false;
        User().currentChapter = 1;
        // The result shows wave 2 and the offer carries wave 4, so the wave alone tells later
        // which record the result holds.
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UISettlementForm,
                                UISettlementParam::Create(false, 2, 1, true));
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIReviveForm,
                                UISettlementParam::Create(false, 4, 1, false));
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.WaitForForm(EnumUIForm::UIReviveForm);
    game.Wait(3);
    game.Do("declined", [] {
        // Both forms have released their records by now. From this start at zero, a record in use
        // at the end could only be the one made by the decline.
        EXPECT_EQ(plat::ReferencePool::UsingCount<UISettlementParam>(), 0u);
        // The decline is called directly and makes a new record for a result that is already open.
        Revive()->OpenSettlementForm();
    });
    game.Until("the offer closes", [] { return Revive() == nullptr; });
    game.Wait(3);
    game.Do("the refused record went back; the first result stands", [] {
        EXPECT_EQ(plat::ReferencePool::UsingCount<UISettlementParam>(), 0u);
        ASSERT_NE(Result(), nullptr);
        // Still 2: the refused record's wave 4 must not have reached the open result.
        EXPECT_EQ(Result()->CurrentWave(), 2);
        // The offer counts as used even though its own result was refused.
        EXPECT_TRUE(User().isPlayerRevive);
        Result()->CloseAndStop();
    });
    game.Until("closed", [] { return Result() == nullptr; });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
