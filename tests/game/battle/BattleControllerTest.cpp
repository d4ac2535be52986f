// The controller's frame: what it hears of the events, and how its pause, speed-up and resume reach every
// unit of the battle.
#include <gtest/gtest.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "platform/framework/event/EventPool.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

class BattleController : public BattleFixture {
protected:
    void Fire(plat::GameEventArgs* e) {
        GameEntry::Event()->Fire(nullptr, e);
        Frames(2);
    }
};

constexpr int Attack15 = 1001;

// The controller hears each of its events once however often it subscribes, and nothing once it has
// left the level (a left level's controller must not act on the next level's events).
TEST_F(BattleController, TheControllerHearsAnEventOnceAndNothingAfterItLeaves) {
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    ASSERT_TRUE(hero);
    auto card = Data::DataBase::GetModule<Data::DataCard>()->GetCardData(Attack15);
    ASSERT_TRUE(card);
    const float raised = Record(hero).BaseAttack() * (1 + card->EffectValue() / 100);
    control->Subscribe();
    control->Subscribe();
    Fire(BattleSkillEffectEventArgs::Create(Attack15));
    EXPECT_FLOAT_EQ(Record(hero).Attack(), raised) << "heard once";
    control->OnLeave();
    Fire(BattleSkillEffectEventArgs::Create(Attack15));
    EXPECT_FLOAT_EQ(Record(hero).Attack(), raised) << "heard after it left";
}

// Pause stops every unit, a speed-up reaches every unit at its rate, a resume sets them going at the rate
// given; the speed-up switch flips the battle's speed-up flag and resumes at 1 or speeds up at its rate; the
// quick continue resumes a paused battle at 1 and does nothing to a running one.
TEST_F(BattleController, PauseSpeedUpAndResumeReachEveryUnit) {
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 2.0f);
    ASSERT_TRUE(hero && enemy);
    auto expectAll = [&](bool paused, float rate, const char* what) {
        for (EntityUnitLogicBase* u : {hero, enemy}) {
            EXPECT_EQ(u->IsPause(), paused) << what;
            EXPECT_FLOAT_EQ(u->speedUpRate, rate) << what;
        }
    };
    control->Pause();
    EXPECT_TRUE(control->IsPaused());
    expectAll(true, 0, "paused");
    control->Resume(1.5f);
    EXPECT_FALSE(control->IsPaused());
    expectAll(false, 1.5f, "resumed at 1.5");
    control->SpeedUp(2);
    expectAll(false, 2, "sped up");

    const bool speedUp = control->battlingData().inSpeedUp;
    control->SetBattleSpeedUp(3);
    EXPECT_NE(control->battlingData().inSpeedUp, speedUp);
    expectAll(false, 3, "the switch at 3");
    control->Pause();
    control->SetBattleSpeedUp(1);
    EXPECT_EQ(control->battlingData().inSpeedUp, speedUp);
    expectAll(false, 1, "the switch at 1 resumes");

    control->SpeedUp(2);
    control->Quick();
    expectAll(false, 2, "a running battle's quick continue");
    control->Pause();
    control->Quick();
    EXPECT_FALSE(control->IsPaused());
    expectAll(false, 1, "a paused battle's quick continue");
}

// A battle entering its fight takes the profile's speed-up; one that stops is resumed and cleared.
TEST_F(BattleController, TheFightTakesTheProfilesSpeedUpAndAStoppedBattleIsCleared) {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    ASSERT_TRUE(player && player->userData);
    for (const bool speedUp : {true, false}) {
        player->userData->isSpeedUp = speedUp;
        control->battlingData().inSpeedUp = !speedUp;
        control->ChangeBattleState(BattleState::Battling);
        EXPECT_EQ(control->battlingData().inSpeedUp, speedUp);
    }
    EntityUnitLogicBase* hero = ShowHero(1, -3.0f);
    ASSERT_TRUE(hero);
    control->Pause();
    control->ChangeBattleState(BattleState::Stop);
    EXPECT_FALSE(control->IsPaused());
    Frames(2);
    EXPECT_TRUE(control->entityLoader()->GetAllEntities().empty());
}

}  // namespace
