// What each event record holds once its pool has it back: only the fields its class names are reset.
#include <gtest/gtest.h>

#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BallsInCupEventArgs.h"
#include "GameMain/Scripts/Event/BossLevelStateEventArgs.h"
#include "GameMain/Scripts/Event/ChangeSceneEventArgs.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/GameoverEventArgs.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDungeonKeyChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Event/RewardVideoLoadEventArgs.h"
#include "GameMain/Scripts/Event/ShowGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/event/EventPool.h"

namespace {

using namespace Varnel;

// Takes a record, gives it back, and answers it: the pool hands the same record out next, so what Clear
// left in it is what the next Create starts from.
template <class T>
T* ReleasedRecord(T* e) {
    // The caller reads the record after this release, which works because the pool keeps the
    // object for reuse. The pointer is good for immediate checks only, since a later Create of the
    // same type can refill it.
    plat::ReferencePool::Release(e);
    return e;
}

// Each case creates a record with values that differ from the reset state, releases it and
// inspects the fields. A field that still holds its argument was skipped by Clear, so both halves
// of the contract, reset and kept, become visible.
TEST(EventClear, ResetsExactlyTheNamedFields) {
    int marker = 0;
    struct Case {
        const char* name;
        std::function<bool()> check;
    };
    const std::vector<Case> cases = {
        {"PlayerDiamondChange counts to 0",
         [] {
             // 5 and 9 are both nonzero and differ from each other, so a zero in either field can
             // only come from the reset.
             auto* e = ReleasedRecord(PlayerDiamondChangeEventArgs::Create(5, 9));
             return e->LastDiamond == 0 && e->CurrentDiamond == 0;
         }},
        {"PlayerDungeonKeyChange counts to 0",
         [] {
             auto* e = ReleasedRecord(PlayerDungeonKeyChangeEventArgs::Create(5, 9));
             return e->LastDiamond == 0 && e->CurrentDiamond == 0;
         }},
        {"BallsInCup to 0", [] { return ReleasedRecord(BallsInCupEventArgs::Create(4))->BallNum == 0; }},
        {"CollectedBall count to 0, flags kept",
         [] {
             // Both flags go in as true because false would look the same whether Clear kept it or
             // reset it.
             auto* e = ReleasedRecord(CollectedBallEventArgs::Create(-3.0f, true, true));
             return e->BallNum == 0.0f && e->IsGetAllCards && e->IsStartSelect;
         }},
        {"HideBall to 0", [] { return ReleasedRecord(HideBallEventArgs::Create(12))->BallId == 0; }},
        {"BallLevelBegin to false",
         [] { return !ReleasedRecord(BallLevelBeginEventArgs::Create(true))->IsBallLevelBegin; }},
        {"RewardVideoLoad to false",
         [] { return !ReleasedRecord(RewardVideoLoadEventArgs::Create(true))->LoadFlag; }},
        {"Gameover to Fail and 0",
         [] {
             // Starting from Success matters: a record created with Fail would pass even if Clear
             // left the result untouched.
             auto* e = ReleasedRecord(GameoverEventArgs::Create(EnumGameOverType::Success, 3));
             return e->EnumGameOverType == EnumGameOverType::Fail && e->StarCount == 0;
         }},
        {"ChangeScene id to 0, user data kept",
         [&marker] {
             // Only the address of marker is compared. A reused record therefore carries the old
             // user data pointer until a Create overwrites it.
             auto* e = ReleasedRecord(ChangeSceneEventArgs::Create(2, &marker));
             return e->SceneId == 0 && e->UserData == &marker;
         }},
        {"LoadLevel keeps everything",
         [] {
             auto* e = ReleasedRecord(LoadLevelEventArgs::Create(3, 2, 1, true));
             return e->Chapter == 3 && e->WaveId == 2 && e->LevelId == 1 && e->IsResetGame;
         }},
        {"SpawnBall keeps everything",
         [] {
             // The list is static because the released record goes on holding its address after
             // this lambda returns; a local vector would leave a dangling pointer in the pool.
             static std::vector<int> ids{1};
             auto* e = ReleasedRecord(SpawnBallEventArgs::Create({1, 2}, 3.0f, &ids, -1, false));
             return e->ReboundFenceIdList == &ids && e->CurrentFenceId == -1 && e->Speed == 3.0f;
         }},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the case name
    // tells which record broke.
    for (const Case& c : cases) EXPECT_TRUE(c.check()) << c.name;
}

// Create without an argument leaves IsBegin alone, so the value seen is whatever the recycled
// record last held. Both flag values are tried, to rule out a fixed default.
TEST(EventClear, ArgumentlessBossLevelStateCreateKeepsTheEarlierFlag) {
    plat::ReferencePool::Release(BossLevelStateEventArgs::Create(true));
    BossLevelStateEventArgs* e = BossLevelStateEventArgs::Create();
    EXPECT_TRUE(e->IsBegin);
    // The record has to go back before the next round, otherwise Create(false) would be given a
    // different one and the chain of reuse would break.
    plat::ReferencePool::Release(e);
    plat::ReferencePool::Release(BossLevelStateEventArgs::Create(false));
    e = BossLevelStateEventArgs::Create();
    EXPECT_FALSE(e->IsBegin);
    plat::ReferencePool::Release(e);
}

class EventTransforms : public ::testing::Test {
protected:
    // Objects made by a test live in the shared world, so it is reset after each test to keep them
    // out of the next one.
    void TearDown() override { plat::World::Instance().Reset(); }
};

TEST_F(EventTransforms, AReturnedGuideRecordHoldsNoTransform) {
    auto* go = plat::GameObject::Create("Control");
    auto* e = ChangeUserGuidePosEventArgs::Create(go->transform());
    EXPECT_EQ(e->ItemTrans.get(), go->transform());
    // The release alone must drop the reference; the object itself is still alive here, so the
    // null below is not caused by its destruction.
    plat::ReferencePool::Release(e);
    EXPECT_EQ(e->ItemTrans.get(), nullptr);
}

TEST_F(EventTransforms, ATransformDestroyedBeforeDispatchReadsAsNoneInTheHandler) {
    plat::EventPool pool;
    auto* go = plat::GameObject::Create("Button");
    bool handled = false;
    bool targetWasNone = false;
    pool.Subscribe(ShowGuidePrintFingerEventArgs::EventId,
                   plat::EventHandler::Bind(&pool, "finger", [&](void*, plat::GameEventArgs& e) {
                       // Recorded separately so that a handler that was never called cannot be
                       // mistaken for one that saw a live target.
                       handled = true;
                       targetWasNone = static_cast<ShowGuidePrintFingerEventArgs&>(e).Target.get() == nullptr;
                   }));
    pool.Fire(nullptr, ShowGuidePrintFingerEventArgs::Create(go->transform(), Data::GuideStep::Battle));
    // The order is the point of the test: Fire only queues the record, the button dies while it
    // waits, and Update then dispatches it.
    plat::Object::DestroyImmediate(go);
    pool.Update(0.0f, 0.0f);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(targetWasNone);
}

TEST(EventDelivery, LeavingABattleIsHandledInFiringOrderWithHandlerFiredRecordsLast) {
    plat::EventPool pool;
    std::vector<std::string> order;
    // order is captured by reference and what by value, since the handler runs long after this
    // call has returned. The text behind what must outlive the pool's use of it, which string
    // literals do.
    auto log = [&](const char* what) {
        return plat::EventHandler::Bind(
            &order, what, [&order, what](void*, plat::GameEventArgs&) { order.push_back(what); });
    };
    pool.Subscribe(PlayerLeaveGameEventArgs::EventId,
                   plat::EventHandler::Bind(&order, "leave", [&](void*, plat::GameEventArgs&) {
                       order.push_back("leave");
                       // Fired while the queue is being dispatched, this record joins the end,
                       // behind clear and begin, which were queued earlier. It is still handled in
                       // the same Update.
                       pool.Fire(nullptr, HideBallEventArgs::Create(1));
                   }));
    pool.Subscribe(ClearBattleResourcesEventArgs::EventId, log("clear"));
    pool.Subscribe(BallLevelBeginEventArgs::EventId, log("begin"));
    pool.Subscribe(HideBallEventArgs::EventId, log("hide"));
    pool.Fire(nullptr, PlayerLeaveGameEventArgs::Create());
    pool.Fire(nullptr, ClearBattleResourcesEventArgs::Create());
    pool.Fire(nullptr, BallLevelBeginEventArgs::Create(false));
    // Nothing may run inside Fire itself; handlers wait for Update.
    EXPECT_TRUE(order.empty());
    pool.Update(0.0f, 0.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"leave", "clear", "begin", "hide"}));
}

}  // namespace
