#include <gtest/gtest.h>

#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Procedure/ProcedureLevel.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideCollectBallForm.h"
#include "game/ui/InProcessGame.h"
#include "game/ui/TutorialTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/framework/fsm/ProcedureManager.h"

using namespace Varnel;

namespace {

LevelControl* Control() {
    auto* level = dynamic_cast<ProcedureLevel*>(GameEntry::Procedure()->CurrentProcedure());
    return level ? level->Control() : nullptr;
}

// What a player with fixed choices does each frame of a battle: no card at a pick, enemies that fall at
// the first blow (the battle is not what is tested), and a finger held on the board, swept across.
struct BattleHand {
    int seenForms = 0;
    float boardSeconds = 0;
    void Frame(LevelControl* c) {
        if (!c) return;
        if (c->openedFormCount() != seenForms) {
            seenForms = c->openedFormCount();
            if (c->lastOpenedForm() == static_cast<int>(EnumUIForm::UISelectSkillForm))
                InProcessGame::Fire(BeginBattleTurnEventArgs::Create(false));
        }
        for (auto& [id, enemy] : c->battlingData().enemyUnitsDic)
            if (enemy->health.f > 1) enemy->health.f = 1;
        for (auto& [id, hero] : c->battlingData().playerUnitsDic) hero->health.f = hero->maxHealth.f;
        if (!c->ballLevelPhase() || !c->ballLevelPhase()->InBallLevel()) {
            boardSeconds = 0;
            return;
        }
        boardSeconds += 1.0f / 60;
        plat::Camera* cam = plat::Camera::main();
        if (!cam || boardSeconds < 1.0f) return;  // the tip shows before the finger goes down
        const plat::Vector3 centre = cam->transform()->position();
        const float x = centre.x + 2.6f * std::sin(boardSeconds * 2.1f);
        const plat::Vector3 screen = cam->WorldToScreenPoint({x, centre.y + 6.5f, 0.0f});
        plat::Input::QueuePointer({screen.x, screen.y}, boardSeconds < 6.0f);
    }
};

}  // namespace

// A fresh profile's battle from the second level of wave 3: the first board opens the drop-ball tip,
// which closes once the board has dropped; the end of wave 3 opens the collect-ball tip with an arrow
// over the dropped balls; one tap collects them once.
TEST(BattleTutorials, DropBallTipOnTheFirstBoardThenCollectBallTipAtTheEndOfWaveThree) {
    InProcessGame game("tutorial-battle");
    auto hand = std::make_shared<BattleHand>();
    PutAwayTheFightFinger(game);
    game.Do("start", [&] {
        game.Count(PlayBattleCollectBallAnim::EventId);
        // Past the first fight: the battle tab's finger no longer holds every tap.
        InProcessGame::Player()->userData->GuideInfo.Set(Data::GuideStep::Battle, true);
        InProcessGame::Fire(HideGuidePrintFingerEventArgs::Create());
        InProcessGame::Fire(LoadLevelEventArgs::Create(1, 3, 2, true));
        InProcessGame::Fire(SendTroopEventArgs::Create(1, false, false));
    });
    auto play = [&](std::string what, std::function<bool()> until, int frames) {
        game.Until(
            std::move(what),
            [hand, until] {
                hand->Frame(Control());
                return until();
            },
            frames);
    };
    auto open = [](EnumUIForm f) { return InProcessGame::Open(f) != nullptr; };
    play(
        "the drop-ball tip", [&] { return open(EnumUIForm::UIGuideDropBallForm); }, 6000);
    game.Do("tip shown, step finished and saved", [&] {
        EXPECT_TRUE(InProcessGame::Player()->userData->userGuideDic[Data::UserGuideType::DropBall]);
        EXPECT_FALSE(open(EnumUIForm::UIGuideCollectBallForm));
    });
    play(
        "the tip seen", [] { return true; }, 10);
    game.Do("screenshot", [&] { game.Screenshot("tutorial-drop-ball"); });
    play(
        "the tip closes after the drop", [&] { return !open(EnumUIForm::UIGuideDropBallForm); }, 1200);
    auto collectsBefore = std::make_shared<int>(0);
    play(
        "the collect-ball tip", [&] { return open(EnumUIForm::UIGuideCollectBallForm); }, 12000);
    game.Do("collect tip shown", [&] {
        EXPECT_EQ(Control()->levelInitData().currentWave, 4);
        EXPECT_TRUE(InProcessGame::Player()->userData->userGuideDic[Data::UserGuideType::CollectBall]);
    });
    game.Wait(20);
    game.Do("arrows, then a tap", [&] {
        game.Screenshot("tutorial-collect-ball");
        *collectsBefore = game.counts[PlayBattleCollectBallAnim::EventId];
        EXPECT_EQ(*collectsBefore, 1) << "level 2's balls were collected at once";
        plat::Input::QueueTap({375, 900});
        plat::Input::QueueTap({375, 900});
    });
    play(
        "closed", [&] { return !open(EnumUIForm::UIGuideCollectBallForm); }, 120);
    game.Wait(10);
    game.Do("collected once",
            [&] { EXPECT_EQ(game.counts[PlayBattleCollectBallAnim::EventId], *collectsBefore + 1); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
