/*
 * Takes a running battle through its pause screen to the question whether to leave, refuses twice,
 * then confirms and follows the battle to its result. The steps are queued and run in order by
 * Play at the end, so locals they capture by reference must live until then. Forms and their
 * controls are looked up by name inside each step, because screens open and close between steps.
 * The leave events are recorded in one list, which is how their order is proved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattlePauseForm.h"
#include "GameMain/Scripts/UI/UIBattlePrepareForm.h"
#include "GameMain/Scripts/UI/UIBattlingForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseLeaveParam.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventHandler.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"

using namespace Varnel;

namespace {

// Invokes the button's click handlers directly, without a pointer event. A missing form or button
// is reported under the button's name, and the failed ASSERT leaves only this helper, so the
// calling step goes on.
void Press(UGuiForm* form, const char* button) {
    ASSERT_NE(form, nullptr) << button;
    plat::Button* b = FormLookup::Behavior(form->gameObject())->FindButton(button);
    ASSERT_NE(b, nullptr) << button;
    b->onClick.Invoke();
}

std::string TextOf(UGuiForm* form, const char* name) {
    plat::Text* t = form ? FormLookup::Behavior(form->gameObject())->FindTextMeshProUGUI(name) : nullptr;
    return t ? t->text() : std::string("<none>");
}

// Null once the question has closed, which the "closes" waits rely on.
UGuiForm* Leave() {
    return InProcessGame::Open(EnumUIForm::UIBattlePauseLeaveForm);
}

UIBattlingForm* Display() {
    return dynamic_cast<UIBattlingForm*>(InProcessGame::Open(EnumUIForm::UIBattlingForm));
}

// How many tap sounds are playing now.
int TapsSounding() {
    // The count needs the null backend's list of sounds. With another backend the result is -1,
    // which satisfies neither the wait for 0 nor the wait for more than 0, so the test cannot pass
    // without really counting.
    auto* backend = dynamic_cast<plat::NullAudioBackend*>(&GameEntry::Sound()->Backend());
    if (!backend) return -1;
    int n = 0;
    // The comparison yields 0 or 1, so a sound is counted when its path contains the tap sound's
    // name.
    for (const auto& [handle, playing] : backend->Sounds())
        n += playing.play.filePath.find("Sound_UI_Tap") != std::string::npos;
    return n;
}

// The battle's leave events in the order they arrive.
struct LeaveEvents {
    std::vector<std::string> seen;
    // The handlers hold this object's address, so it must not move and must outlive them. It
    // starts listening only right before "yes" is pressed, which keeps the events of the battle's
    // start out of the list.
    void Listen() {
        plat::EventPool* pool = GameEntry::Event();
        pool->Subscribe(PlayerLeaveGameEventArgs::EventId,
                        plat::EventHandler::Bind(this, "leave", [this](void*, plat::GameEventArgs&) {
                            seen.push_back("player left");
                        }));
        pool->Subscribe(ClearBattleResourcesEventArgs::EventId,
                        plat::EventHandler::Bind(this, "clear", [this](void*, plat::GameEventArgs&) {
                            seen.push_back("battle cleared");
                        }));
        // One event type reports both the beginning and the end of the board, so its flag picks
        // the word that is recorded.
        pool->Subscribe(BallLevelBeginEventArgs::EventId,
                        plat::EventHandler::Bind(this, "board", [this](void*, plat::GameEventArgs& e) {
                            seen.push_back(static_cast<BallLevelBeginEventArgs&>(e).IsBallLevelBegin
                                               ? "board begins"
                                               : "board ends");
                        }));
    }
};

// Pauses the running battle and asks to leave it.
void AskToLeave(InProcessGame& game) {
    // This helper only queues steps and returns before any has run, so the caller can check their
    // outcome only in a later step.
    game.Do("pause", [] { Press(Display(), "PauseBtn"); });
    game.WaitForForm(EnumUIForm::UIBattlePauseForm);
    game.Do("leave? at the third wave", [] {
        auto* pause = dynamic_cast<UIBattlePauseForm*>(InProcessGame::Open(EnumUIForm::UIBattlePauseForm));
        ASSERT_NE(pause, nullptr);
        // Set by hand, so that the 3 can be followed through the question into the saved wave and
        // the result, however far the battle has really come. The pause form keeps it when the
        // question is asked again.
        pause->currentWave = 3;
        Press(pause, "LeaveBtn");
    });
    game.WaitForForm(EnumUIForm::UIBattlePauseLeaveForm);
    // The opened question must already have released its record. One left in use would show as a
    // count of 1.
    game.Do("the question's record given back",
            [] { EXPECT_EQ(plat::ReferencePool::UsingCount<UIBattlePauseLeaveParam>(), 0u); });
}

// A tap sound outlasts the press that started it. Without this wait, the next check for a sound
// could be met by the previous button's tap.
void UntilNoTapSounds(InProcessGame& game) {
    game.Until(
        "no tap sounding", [] { return TapsSounding() == 0; }, 600);
}

}  // namespace

// The question to leave a battle, in words; the cross and "no" close it with a tap sound and leave the
// battle paused; "yes" saves where the battle stood (in a battle, its wave, the board's place), tells the
// battle to end in order, opens the lost battle's result at its wave and closes itself.
TEST(PauseLeaveScreen, AsksInWordsAndYesSavesTheWaveAndEndsTheBattle) {
    // Declared before the game so that it is destroyed after it: the handlers still point to it as
    // long as the game's event pool exists.
    LeaveEvents events;
    InProcessGame game("battle-pause-leave");
    game.Do("fight", [] {
        InProcessGame::Player()->userData->heroEquippedPermaCardDic.Clear();
        dynamic_cast<UIBattlePrepareForm*>(InProcessGame::Open(EnumUIForm::UIBattlePrepareForm))
            ->fightButton()
            ->onClick.Invoke();
    });
    game.Until("display", [] { return Display() != nullptr; });
    // The display can be open before the hero is there, so the pause waits until the hero's stats
    // are filled in.
    game.Until(
        "hero", [] { return !InProcessGame::Player()->userData->heroStatsDic.Empty(); }, 600);
    AskToLeave(game);
    game.Do("words", [] {
        EXPECT_TRUE(Leave()->Visible());
        EXPECT_EQ(TextOf(Leave(), "end_text"), "Leave Battle?");
        EXPECT_EQ(TextOf(Leave(), "TipText"), "Leave now and continue this battle later from the same wave.");
        EXPECT_EQ(TextOf(Leave(), "YesText"), "Yes");
        EXPECT_EQ(TextOf(Leave(), "NoText"), "No");
    });
    // Each pass leaves the question open again at its end, so the next button, and finally "yes",
    // finds it. The button is captured by value because the steps run long after the loop has
    // finished.
    for (const char* button : {"close_btn", "NoBtn"}) {
        UntilNoTapSounds(game);
        game.Do(std::string("press ") + button, [button] { Press(Leave(), button); });
        game.Until(
            std::string(button) + " sounds", [] { return TapsSounding() > 0; }, 30);
        game.Until(std::string(button) + " closes", [] { return Leave() == nullptr; });
        game.Do(std::string(button) + ": still paused", [] {
            EXPECT_NE(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), nullptr);
            // The pause form still holds time at 0: closing the question must not resume the
            // battle.
            EXPECT_EQ(plat::MainLoop::Current()->TimeScale(), 0);
            EXPECT_FALSE(InProcessGame::Player()->userData->isInBattle) << "nothing saved";
            Press(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), "LeaveBtn");
        });
        game.WaitForForm(EnumUIForm::UIBattlePauseLeaveForm);
    }
    // Filled in the "yes" step. The failure count is also read by the step after it, hence locals
    // outside the lambdas.
    float boardX = -1;
    int fails = -1;
    game.Do("yes", [&] {
        auto& user = *InProcessGame::Player()->userData;
        fails = user.playerFailCount;
        // The three saved values are first set to what a leave would not write, so true, 3 and the
        // board's x can only come from the press below.
        user.isInBattle = false;
        user.quitBattleWave = 0;
        user.lastBattlePosX = -1;
        plat::GameObject* level = plat::GameObject::Find("LevelManager");
        ASSERT_NE(level, nullptr);
        // Read before the press, because leaving ends the board whose place is to be saved.
        boardX = level->GetComponent<LevelManager>()->GetCurrentLevelManagerPosition().x;
        events.Listen();
        Press(Leave(), "YesBtn");
        // Checked in the same step as the press: time runs again and the battle's place is saved
        // before the click returns, not when the form has closed.
        EXPECT_EQ(plat::MainLoop::Current()->TimeScale(), 1);
        EXPECT_TRUE(user.isInBattle);
        EXPECT_EQ(user.quitBattleWave, 3);
        EXPECT_EQ(user.lastBattlePosX, boardX);
    });
    game.WaitForForm(EnumUIForm::UISettlementForm);
    game.Do("a lost battle's result at its wave", [&] {
        auto* result = dynamic_cast<UISettlementForm*>(InProcessGame::Open(EnumUIForm::UISettlementForm));
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->IsWin());
        EXPECT_EQ(result->CurrentWave(), 3);
        // Left, not lost: nothing to collect or double, and no defeat counted.
        EXPECT_EQ(result->rewardCoinNum(), 0);
        EXPECT_FALSE(FormLookup::Behavior(result->gameObject())
                         ->FindButton("DoubleRewardBtn")
                         ->gameObject()
                         ->activeSelf());
        EXPECT_EQ(InProcessGame::Player()->userData->playerFailCount, fails);
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIBattlePauseForm), nullptr);
    });
    game.Until("closed", [] { return Leave() == nullptr; });
    game.Do("ended in order", [&] {
        // The whole list is compared, so an event that is missing, repeated or out of order fails.
        const std::vector<std::string> expected = {"player left", "battle cleared", "board ends"};
        EXPECT_EQ(events.seen, expected);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}
