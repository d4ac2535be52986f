// What the player sees of the board's counting, on a real board: the copies a fence makes flash as they
// appear, and the cup's level rises with the balls it has caught.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "BallBoardRun.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBallCollector.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/event/EventPool.h"

namespace {

using Varnel::EntityBall;
using Varnel::EntityBallCollector;

// Each ball shown on the board: whether it came from a fence, whether it was ever seen shining, and for
// how long after it first showed.
struct BallSeen {
    bool copy = false;
    bool shone = false;
    double firstSeen = 0;
    double lastShining = -1;
};

}  // namespace

// A ball dropped on a x3 fence: its two copies shine as they appear and stop within the shine's time; the
// dropped ball itself never shines.
TEST(BallBoardLook, TheCopiesAFenceMakesShineBrieflyAndTheDroppedBallDoesNot) {
    std::map<int, BallSeen> seen;  // by serial id: a hidden ball's object comes back as another ball
    bool dropped = false;
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 5;
    o.drop = false;
    o.maxFrames = 240;
    o.probe = [&](Varnel::BallLevelPhase& phase, double t) {
        Varnel::BallLevelManager* board = phase.Board();
        if (!board) return;
        if (!dropped && t >= 1.0) {
            for (const auto& [id, fence] : board->fenceDic()) {
                if (fence->fenceType != Varnel::FenceType::Multiplier ||
                    fence->gameObject()->name() == "MultiFence")
                    continue;
                fence->ballSpawnMultiplier = 3.0f;
                fence->UpdateFenceMultipleText();
                const plat::Vector3 p = fence->transform()->position();
                Varnel::GameEntry::Event()->Fire(nullptr, Varnel::SpawnBallEventArgs::Create(
                                                              {p.x, p.y + 0.4f}, -3.0f, nullptr, -1, false));
                dropped = true;
                break;
            }
        }
        for (const auto& [serial, ball] : phase.ballsDic()) {
            if (!ball->Visible() || !ball->entityDataBall()) continue;
            auto [it, fresh] = seen.try_emplace(serial);
            BallSeen& b = it->second;
            if (fresh) {
                b.copy = ball->entityDataBall()->FenceId >= 0;
                b.firstSeen = t;
            }
            if (ball->IsShining()) {
                b.shone = true;
                b.lastShining = t;
            }
        }
    };
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(dropped);
    int copies = 0, originals = 0;
    for (const auto& [serial, b] : seen) {
        if (b.copy) {
            ++copies;
            EXPECT_TRUE(b.shone) << "a fence's copy shines as it appears";
            EXPECT_LE(b.lastShining - b.firstSeen, EntityBall::ShineSeconds + 0.1)
                << "the shine is a flash, not a state";
        } else {
            ++originals;
            EXPECT_FALSE(b.shone) << "the dropped ball is no copy";
        }
    }
    EXPECT_EQ(copies, r.spawnedByFences);
    EXPECT_GE(copies, 2) << "x3: two copies";
    EXPECT_EQ(originals, 1);
}

// The cup's level: empty before the first ball, one step up for the first, rising with every few balls
// and never full, in steps (each drawn size is a texture of its own).
TEST(BallBoardLook, TheCupsLevelRisesWithTheBallsItCaught) {
    EXPECT_EQ(EntityBallCollector::FillLevel(0), 0.0f);
    EXPECT_GT(EntityBallCollector::FillLevel(1), 0.0f) << "the first ball shows";
    std::set<float> levels;
    for (int n = 1; n <= 2000; ++n) {
        const float level = EntityBallCollector::FillLevel(n);
        ASSERT_GE(level, EntityBallCollector::FillLevel(n - 1)) << n;
        ASSERT_LE(level, 1.0f) << n;
        levels.insert(level);
    }
    EXPECT_LE(levels.size(), static_cast<size_t>(EntityBallCollector::FillSteps));
    EXPECT_GT(EntityBallCollector::FillLevel(EntityBallCollector::HalfFullBalls * 2),
              EntityBallCollector::FillLevel(EntityBallCollector::HalfFullBalls / 2))
        << "it keeps rising";

    // A real board played to its end: the level shown follows the count, and the fill's top edge rises
    // while its bottom stays on the cup's floor.
    std::vector<std::pair<int, float>> shown;
    float bottom = 0, lastTop = -1e9f;
    bool bottomKnown = false, bottomMoved = false, topFell = false;
    BallBoardRunOptions o;
    o.seed = 5;
    o.balls = 12;
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        Varnel::BallLevelManager* board = phase.Board();
        auto* cup = board ? board->gameObject()->GetComponentInChildren<EntityBallCollector>(true) : nullptr;
        if (!cup) return;
        shown.emplace_back(cup->collectedBallsCount(), cup->ShownFillLevel());
        plat::Transform* fill = cup->transform()->Find("CupFill");
        if (!fill || !fill->gameObject()->activeSelf()) return;
        const float h = fill->localScale().y, y = fill->localPosition().y;
        const float low = y - h * 0.5f, top = y + h * 0.5f;
        if (!bottomKnown) bottom = low, bottomKnown = true;
        bottomMoved = bottomMoved || std::abs(low - bottom) > 1e-4f;
        topFell = topFell || top < lastTop - 1e-4f;
        lastTop = top;
    };
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(r.completed);
    ASSERT_GT(r.ballsInCup, 0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().second, 0.0f) << "an empty cup shows no fill";
    for (const auto& [count, level] : shown)
        ASSERT_FLOAT_EQ(level, EntityBallCollector::FillLevel(count)) << count << " balls";
    EXPECT_GT(shown.back().second, 0.0f);
    EXPECT_TRUE(bottomKnown) << "the fill shows once a ball is caught";
    EXPECT_FALSE(bottomMoved) << "the fill rises from the cup's floor";
    EXPECT_FALSE(topFell) << "the level never drops while the board runs";
}
