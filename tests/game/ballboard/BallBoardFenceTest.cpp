// One ball at a time on a real board, driven through the game's own battle controller: what each fence
// kind does to it, counted exactly, and how a ball lying somewhere comes to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BallBoardRun.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFenceMultiplter.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/event/EventPool.h"

namespace {

using Varnel::EntityFence;
using Varnel::FenceType;

constexpr float BallRadius = 0.1f;

// A ball where the dropper would put one, at `at`, falling at `speed`.
void DropBallAt(plat::Vector2 at, float speed = 0.0f) {
    Varnel::GameEntry::Event()->Fire(nullptr,
                                     Varnel::SpawnBallEventArgs::Create(at, speed, nullptr, -1, false));
}

// The first fence of a kind that is not the bonus fence.
EntityFence* FenceOf(Varnel::BallLevelManager& board, FenceType kind) {
    for (const auto& [id, fence] : board.fenceDic()) {
        if (fence->fenceType == kind && fence->gameObject()->name() != "MultiFence") return fence;
    }
    return nullptr;
}

plat::Vector2 Top(const EntityFence& fence, float above) {
    const plat::Vector3 p = fence.transform()->position();
    return {p.x, p.y + above};
}

struct EventCounter {};

// A board without a drop (nobody touches it) on which `act` runs every frame.
BallBoardRunResult OnBoard(int mapId, std::function<void(Varnel::BallLevelPhase&, double)> act,
                           float upgrade = 0.0f, int frames = 240) {
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = mapId;
    o.balls = 5;
    o.drop = false;
    o.upgradeMultiplierCount = upgrade;
    o.maxFrames = frames;
    o.probe = std::move(act);
    return RunBallBoard(o);
}

// Each ball the board asks for is one ball: a multiplying fence of x3 makes exactly two copies of a ball
// that passes it, and each copy is one ball on the board.
TEST(BallBoardFences, AMultiplyingFenceMakesExactlyItsMultiplierLessOneCopies) {
    for (FenceType kind : {FenceType::Multiplier, FenceType::Move}) {
        SCOPED_TRACE(static_cast<int>(kind));
        int fenceId = -1;
        bool stopped = false;
        BallBoardRunResult r = OnBoard(1, [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            EntityFence* fence = board ? FenceOf(*board, kind) : nullptr;
            if (!fence) return;
            if (fenceId < 0 && t >= 1.0) {
                fenceId = fence->currentFenceId;
                fence->ballSpawnMultiplier = 3.0f;
                fence->UpdateFenceMultipleText();
                // Close above it and falling, so that a moving fence is still there when it arrives.
                DropBallAt(Top(*fence, 0.11f + BallRadius + 0.05f), -3.0f);
            }
            if (fenceId >= 0) stopped = !fence->isMoving;
        });
        ASSERT_GE(fenceId, 0);
        EXPECT_EQ(r.spawnedByFence[fenceId], 2) << "x3: two copies";
        EXPECT_EQ(r.ballsShown, 1 + r.spawnedByFences) << "one ball per ball asked for";
        if (kind == FenceType::Move) EXPECT_TRUE(stopped) << "a moving fence stops at its first ball";
    }
}

// A rebound fence sends the ball up and makes no copy; a decrease fence swallows exactly one ball and
// counts down by one; a hold-up fence counts exactly one ball.
TEST(BallBoardFences, ReboundDecreaseAndHoldUpFencesActOnceOnOneBall) {
    struct Case {
        FenceType kind;
        float above;  // where the ball starts above the fence's centre
    };
    for (Case c : {Case{FenceType::Rebound, 0.3f}, Case{FenceType::DecreaseBall, 0.3f},
                   Case{FenceType::HoldUpBall, 0.3f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        int fenceId = -1;
        float decreaseBefore = 0.0f, decreaseAfter = 0.0f;
        int capacity = 0, remaining = 0;
        plat::Vector2 reboundDirection{};
        float reboundX = 0.0f;
        bool mirrored = false;
        BallBoardRunResult r = OnBoard(1, [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            EntityFence* fence = board ? FenceOf(*board, c.kind) : nullptr;
            if (!fence) return;
            if (fenceId < 0 && t >= 1.0) {
                fenceId = fence->currentFenceId;
                if (c.kind == FenceType::DecreaseBall) {
                    fence->decreaseBallNum = 2.0f;
                    fence->UpdateFenceDecreaseText();
                }
                decreaseBefore = fence->decreaseBallNum;
                capacity = fence->holdUpBallCapacity;
                reboundX = fence->transform()->localPosition().x;
                mirrored = board->IsMirrored();
                DropBallAt(Top(*fence, c.above));
            }
            if (fenceId >= 0) {
                decreaseAfter = fence->decreaseBallNum;
                remaining = fence->remainingHoldUpBallNum;
                reboundDirection = fence->reboundDirection;
            }
        });
        ASSERT_GE(fenceId, 0);
        EXPECT_EQ(r.spawnedByFence[fenceId], 0) << "only multiplying fences copy balls";
        EXPECT_EQ(r.ballsShown, 1 + r.spawnedByFences);
        switch (c.kind) {
            case FenceType::Rebound: {
                ASSERT_NEAR(reboundDirection.magnitude(), 1.0f, 1e-4f) << "the ball rebounded";
                const float angle = std::atan2(reboundDirection.y, reboundDirection.x) * 180.0f / 3.14159265f;
                const float x = mirrored ? -reboundX : reboundX;
                if (x < 0.0f) {
                    EXPECT_GE(angle, 60.0f - 1e-3f);
                    EXPECT_LE(angle, 89.0f + 1e-3f);
                } else if (x > 0.0f) {
                    EXPECT_GE(angle, 90.0f - 1e-3f);
                    EXPECT_LE(angle, 119.0f + 1e-3f);
                }
                break;
            }
            case FenceType::DecreaseBall:
                EXPECT_EQ(r.hiddenByFences, 1) << "one ball swallowed";
                EXPECT_FLOAT_EQ(decreaseAfter, decreaseBefore - 1.0f);
                EXPECT_EQ(r.ballsShown, 1);
                break;
            case FenceType::HoldUpBall:
                EXPECT_EQ(remaining, capacity - 1) << "one ball counted";
                EXPECT_EQ(r.ballsShown, 1);
                break;
            default:
                break;
        }
    }
}

// The upgrade pop-ups: one per picked fence, each raising its fence by exactly the upgrade count (x3 to
// x5 for 2), once.
TEST(BallBoardFences, EachUpgradedFenceRisesByTheUpgradeCountOnce) {
    std::map<int, float> before, after;
    int picked = 0;
    BallBoardRunResult r = OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board) return;
            for (const auto& [id, fence] : board->fenceDic()) {
                if (fence->addFenceMultiplerCount == 0.0f) continue;
                before.try_emplace(id, fence->ballSpawnMultiplier);  // the first frame: as rolled
                after[id] = fence->ballSpawnMultiplier;
            }
            if (t < 0.1) picked = static_cast<int>(before.size());
        },
        2.0f, 150);
    EXPECT_EQ(picked, 3) << "board 1 has more than three candidates: three are picked";
    EXPECT_EQ(r.popUpsShown, picked) << "one pop-up per picked fence";
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, rolled] : before) {
        const float upgradedBy = after[id] - rolled;
        EXPECT_FLOAT_EQ(upgradedBy, 2.0f) << "fence " << id << ": x" << rolled << " became x" << after[id];
    }
}

// Balls lying on a hold-up fence below the ball line keep their colliders and read at rest: before, the
// little upward speed a contact in the pile left switched a collider off, and the ball sank, was pushed
// out and sank again every step, at up to 0.2 a second, and the board never came to rest.
TEST(BallBoardRestingBalls, BallsLyingOnAHoldUpFenceKeepTheirCollidersAndRest) {
    int fenceId = -1;
    int framesWatched = 0, framesOff = 0, framesMoving = 0;
    OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            EntityFence* fence = board ? FenceOf(*board, FenceType::HoldUpBall) : nullptr;
            if (!fence) return;
            if (fenceId < 0 && t >= 0.5) {
                fenceId = fence->currentFenceId;
                ASSERT_LT(fence->transform()->position().y, board->GetBallLinePosY());
                // A row of three against the fence's end wall, each touching the next, two more on them.
                const plat::Vector2 top = Top(*fence, 0.3f);
                const float wall = std::fabs(fence->transform()->Find("Wall")->position().x - top.x);
                const float left = top.x - wall + 0.05f;  // the wall's inner side
                for (float dx : {0.1f, 0.3f, 0.5f}) DropBallAt({left + dx, top.y});
                // And two on top of them.
                for (float dx : {0.2f, 0.4f}) DropBallAt({left + dx, top.y + 0.4f});
            }
            if (t < 3.0) return;  // settled
            for (const auto& [id, ball] : phase.ballsDic()) {
                ++framesWatched;
                if (!ball->circleCollider2D()->enabled()) ++framesOff;
                if (ball->Speed() > ball->MinSpeedThreshold()) ++framesMoving;
                EXPECT_TRUE(ball->IsHeld());
            }
        },
        0.0f, 360);
    ASSERT_GE(fenceId, 0);
    EXPECT_GT(framesWatched, 5 * 60);
    EXPECT_EQ(framesOff, 0) << "ball frames without a collider";
    EXPECT_EQ(framesMoving, 0) << "ball frames that read as moving";
}

// A ball balanced on a peg's top is pushed off, and the board ends soon after it moved last, with no ball
// left on the peg.
TEST(BallBoardRestingBalls, ABallBalancedOnAPegTopIsNudgedOffAndTheBoardEnds) {
    bool placed = false;
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 1;
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        if (placed || !phase.Board()) return;
        // The lowest peg, exactly under the ball.
        plat::Transform* peg = nullptr;
        for (auto* c : phase.Board()->gameObject()->GetComponentsInChildren<plat::CircleCollider2D>()) {
            if (c->gameObject()->name() == "Peg" &&
                (!peg || c->transform()->position().y < peg->position().y))
                peg = c->transform();
        }
        ASSERT_NE(peg, nullptr);
        const float pegRadius = peg->gameObject()->GetComponent<plat::CircleCollider2D>()->bounds().extents.x;
        const plat::Vector3 p = peg->position();
        DropBallAt({p.x, p.y + pegRadius + BallRadius + 0.005f});
        placed = true;
    };
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(r.completed);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.stoodStill);
    EXPECT_EQ(r.strandedBalls, 0) << "the ball stayed on the peg";
    EXPECT_LE(r.endedAt - r.lastMotionAt, 1.5);
    EXPECT_EQ(r.collectedEvents, r.ballsInCup);
}

// A ball resting off the hold-up fences is nudged toward the middle between the board's walls, sideways
// only, at 1, 2 and then 3 a second, and no more than three times a show; one dead in the middle goes
// right, left, right.
TEST(BallBoardRestingBalls, ABallIsNudgedTowardTheMiddleHarderEachTimeAtMostThreeTimes) {
    struct Nudged {
        bool done;
        plat::Vector2 velocity;
    };
    std::map<float, std::vector<Nudged>> nudges;  // by where the ball stood, from the middle
    bool asked = false, done = false;
    OnBoard(1, [&](Varnel::BallLevelPhase& phase, double t) {
        Varnel::BallLevelManager* board = phase.Board();
        if (!board || t < 0.2 || done) return;
        if (phase.ballsDic().size() < 3) {
            if (!asked)
                for (float x : {-1.0f, 0.0f, 1.0f}) DropBallAt({x, board->transform()->position().y + 30.0f});
            asked = true;
            return;
        }
        done = true;
        float left = 0, right = 0;
        ASSERT_TRUE(board->WallLimits(left, right));
        const float middle = (left + right) * 0.5f;
        float from = -0.6f;
        for (const auto& [id, ball] : phase.ballsDic()) {
            ball->rb()->SetGravityScale(0.0f);
            const plat::Vector3 p = ball->transform()->position();
            ball->transform()->SetPosition({middle + from, p.y, 0.0f});
            ball->rb()->SetPosition({middle + from, p.y});
            for (int k = 0; k < 4; ++k) {
                ball->rb()->SetVelocity({0.0f, 0.0f});
                const bool nudged = ball->NudgeOffSupport();
                nudges[from].push_back({nudged, ball->rb()->velocity()});
            }
            from += 0.6f;
        }
    });
    ASSERT_TRUE(done);
    ASSERT_EQ(nudges.size(), 3u);
    for (const auto& [from, seen] : nudges) {
        SCOPED_TRACE(from);
        ASSERT_EQ(seen.size(), 4u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(seen[k].done);
            const float toward = from < -0.1f ? 1.0f : from > 0.1f ? -1.0f : (k % 2 == 0 ? 1.0f : -1.0f);
            EXPECT_FLOAT_EQ(seen[k].velocity.x, toward * Varnel::EntityBall::NudgeSpeed * (k + 1))
                << "nudge " << k;
            EXPECT_FLOAT_EQ(seen[k].velocity.y, 0.0f);
        }
        EXPECT_FALSE(seen[3].done) << "a fourth nudge";
        EXPECT_FLOAT_EQ(seen[3].velocity.x, 0.0f);
    }
}

// Each physics step a board ball's collider is on while it falls, lies or rises by at most 0.1 a second,
// and off while it rises faster below the ball line (a ball knocked up passes through everything until it
// is above the line); no ball falls faster than 5.5 a second.
TEST(BallBoardRestingBalls, ABallPassesThroughEverythingOnlyWhileItRisesBelowTheBallLine) {
    struct Case {
        const char* name;
        float aboveLine;  // where it is held, from the ball line
        plat::Vector2 velocity;
        bool colliderOn;
        float vyAfter;  // its vertical speed in the end (held: set again every frame; else set once)
        bool held = true;
    } cases[] = {
        {"falling below the line", -0.5f, {0.0f, -2.0f}, true, -2.0f},
        {"falling too fast, far above the board", 20.0f, {0.0f, -8.0f}, true, -5.5f, false},
        {"rising below the line", -0.5f, {0.0f, 2.0f}, false, 2.0f},
        {"rising by a hair below the line", -0.5f, {0.0f, 0.1f}, true, 0.1f},
        {"rising above the line", 0.5f, {0.0f, 2.0f}, true, 2.0f},
    };
    constexpr int Frames = 10;
    std::map<std::string, int> framesOn, framesWatched;
    std::map<std::string, float> lastVy;
    std::map<int, const Case*> held;  // ball serial -> its case
    bool asked = false;
    int framesHeld = 0;
    OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board || t < 0.3) return;
            const float line = board->GetBallLinePosY();
            if (!asked) {
                asked = true;
                for (float x = -0.8f; x < 0.9f; x += 0.4f) DropBallAt({x, line + 30.0f});  // far above
                return;
            }
            if (phase.ballsDic().size() < std::size(cases)) return;
            std::size_t k = 0;
            // Watched once the show's own delayed switch-on (5 to 10 frames) is over.
            const bool watch = ++framesHeld > 12;
            for (const auto& [id, ball] : phase.ballsDic()) {
                auto [it, first] = held.try_emplace(id, &cases[k++]);
                const Case& c = *it->second;
                if (watch && framesWatched[c.name] < Frames) {
                    // What the last step made of it.
                    ++framesWatched[c.name];
                    if (ball->circleCollider2D()->enabled()) ++framesOn[c.name];
                    lastVy[c.name] = ball->rb()->velocity().y;
                }
                if (!first && !c.held) continue;
                const plat::Vector3 p = ball->transform()->position();
                ball->rb()->SetGravityScale(0.0f);
                ball->rb()->SetPosition({p.x, line + c.aboveLine});
                ball->rb()->SetVelocity(c.velocity);
            }
        },
        0.0f, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(framesWatched[c.name], Frames);
        EXPECT_EQ(framesOn[c.name], c.colliderOn ? Frames : 0);
        EXPECT_FLOAT_EQ(lastVy[c.name], c.vyAfter);
    }
}

// The watchdog: a ball that reads as moving but goes nowhere (here held in place from the drop's end
// while its speed says 0.3) ends the board within 3 s, saying why, and the battle goes on to its card
// pick. Before, the screen stood still for 30 s.
TEST(BallBoardRestingBalls, AStillBoardThatNeverReadsAsRestingEndsWithinThreeSeconds) {
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 2;
    o.balls = 1;
    int held = -1;
    plat::Vector3 at;
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        const auto& balls = phase.ballsDic();
        if (held < 0 && phase.isBallLevelBegin() && !balls.empty()) {
            held = balls.begin()->first;
            at = balls.begin()->second->transform()->position();
        }
        auto it = balls.find(held);
        if (it == balls.end()) return;
        it->second->rb()->SetGravityScale(0.0f);
        it->second->rb()->SetPosition({at.x, at.y});
        it->second->rb()->SetVelocity({0.0f, 0.3f});
    };
    plat::LogCapture log;
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(r.completed) << "the board ends, it never hangs";
    EXPECT_TRUE(
        log.Contains("Ball board stood still for 1.5 s while 1 balls read as moving (the fastest at "
                     "0.30 a second, at ("))
        << "the held ball is named";
    EXPECT_TRUE(log.Contains(") and 0 were still to be shown: it ends with " + std::to_string(r.ballsInCup) +
                             " balls in the cup."));
    ASSERT_GE(r.droppedAt, 0.0);
    EXPECT_TRUE(r.stoodStill) << "the still board was logged";
    EXPECT_FALSE(r.timedOut);
    EXPECT_LE(r.endedAt - r.droppedAt, 3.0);
    EXPECT_TRUE(r.cardPickOpened) << "the battle goes on";
    EXPECT_EQ(r.collectedEvents, r.ballsInCup);
}

// Two hold-up fences hold balls; one gives way: its own balls fall (their touching maps are cleared),
// the other fence's balls stay held. Each counted ball takes one off the fence's number and its bar's
// alpha (capacity 10: "9" and 0.9 after the first); the fence that gave way hides its bar, number and
// icon, lets balls through and puts its bar's alpha back to 1. A fence shows its capacity from the
// start and stands until its last ball.
TEST(BallBoardFences, AHoldUpFenceThatGivesWayLoosensOnlyItsOwnBalls) {
    constexpr int Ten = 1, Six = 4;  // board 1's hold-up fences of capacity 10 and 6
    std::map<int, std::string> textAfterOne;
    std::map<int, float> alphaAfterOne;
    int heldOnTen = 0, heldOnSix = 0, looseFromSix = 0, looseFromTen = 0;
    bool gaveWay = false, colliderOff = false, partsHidden = false;
    float alphaAfter = 0.0f;
    std::vector<int> onSix;
    std::map<int, std::string> textAtSetUp;
    struct Step {
        std::string text;
        float alpha;
        bool standing;
    };
    std::vector<Step> tenCountedDown;
    double dropped = -1;
    OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board) return;
            EntityFence* ten = board->FindFenceWithId(Ten);
            EntityFence* six = board->FindFenceWithId(Six);
            ASSERT_TRUE(ten && six);
            ASSERT_EQ(ten->fenceType, FenceType::HoldUpBall);
            ASSERT_EQ(six->holdUpBallCapacity, 6);
            if (textAtSetUp.empty()) textAtSetUp = {{Ten, FenceText(*ten)}, {Six, FenceText(*six)}};
            if (t < 0.5) return;
            if (dropped < 0) {
                dropped = t;
                DropBallAt(Top(*ten, 0.3f));
                DropBallAt(Top(*six, 0.3f));
                return;
            }
            auto inner = [](EntityFence* f) {
                return f->transform()->Find("FenceInner")->gameObject()->GetComponent<plat::SpriteRenderer>();
            };
            if (t >= dropped + 1.5 && textAfterOne.empty()) {
                textAfterOne = {{Ten, FenceText(*ten)}, {Six, FenceText(*six)}};
                alphaAfterOne = {{Ten, inner(ten)->color.a}, {Six, inner(six)->color.a}};
                for (const auto& [id, ball] : phase.ballsDic())
                    if (ball->IsHeld() && ball->touchingFenceIds()->ContainsKey(Six)) onSix.push_back(id);
                // The six gives way as if its last ball had come.
                six->UpdateHoldUpBallNumText(six->remainingHoldUpBallNum, nullptr);
                gaveWay = true;
                colliderOff = !six->currentCollider()->enabled();
                partsHidden = !six->transform()->Find("Num")->gameObject()->activeSelf() &&
                              !six->transform()->Find("FenceInner")->gameObject()->activeSelf() &&
                              !six->transform()->Find("FenceMask/Icon")->gameObject()->activeSelf();
                alphaAfter = inner(six)->color.a;
                for (const auto& [id, ball] : phase.ballsDic()) {
                    const bool six6 = std::count(onSix.begin(), onSix.end(), id) > 0;
                    if (ball->IsHeld())
                        ++(six6 ? heldOnSix : heldOnTen);
                    else
                        ++(six6 ? looseFromSix : looseFromTen);
                }
                // The ten counted down one ball at a time: it stands until its tenth.
                while (tenCountedDown.empty() || tenCountedDown.back().standing) {
                    ten->UpdateHoldUpBallNumText(1, nullptr);
                    tenCountedDown.push_back(
                        {FenceText(*ten), inner(ten)->color.a, ten->currentCollider()->enabled()});
                    ASSERT_LE(tenCountedDown.size(), 10u);
                }
            }
        },
        0.0f, 200);
    ASSERT_TRUE(gaveWay);
    EXPECT_EQ(textAtSetUp[Ten], "10") << "a hold-up fence shows its capacity from the start";
    EXPECT_EQ(textAtSetUp[Six], "6");
    EXPECT_EQ(textAfterOne[Ten], "9");
    EXPECT_EQ(textAfterOne[Six], "5");
    EXPECT_FLOAT_EQ(alphaAfterOne[Ten], 0.9f);
    EXPECT_FLOAT_EQ(alphaAfterOne[Six], 5.0f / 6.0f);
    ASSERT_EQ(onSix.size(), 1u) << "one ball lay on the six";
    EXPECT_EQ(looseFromSix, 1) << "the six's ball is loose";
    EXPECT_EQ(heldOnSix, 0);
    EXPECT_EQ(heldOnTen, 1) << "the ten's ball stays held";
    EXPECT_EQ(looseFromTen, 0);
    EXPECT_TRUE(colliderOff);
    EXPECT_TRUE(partsHidden);
    EXPECT_FLOAT_EQ(alphaAfter, 1.0f);
    ASSERT_EQ(tenCountedDown.size(), 9u) << "the ten gives way at its tenth ball";
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tenCountedDown[k].text, std::to_string(8 - k));
        EXPECT_FLOAT_EQ(tenCountedDown[k].alpha, static_cast<float>(8 - k) / 10.0f);
        EXPECT_TRUE(tenCountedDown[k].standing);
    }
    EXPECT_FLOAT_EQ(tenCountedDown.back().alpha, 1.0f);
}

// What a fence does to one ball that falls into it, to the point: the ball is held away from the board
// (no gravity, far from every fence) and handed to the fence's trigger as the physics would. Every kind
// slows a falling ball by +3 (vertical only) and marks itself passed; a multiplying or moving fence adds
// ceil(multiplier - 1) copies around the ball (within 1.2 r to 2 r, up and to the right), each falling as
// fast as the slowed ball, carrying the ball's ignored fences; a rebound fence sends the ball off at 12
// in its half's angle, forgets the fences the ball had passed and is never multiplied by itself; a
// decrease fence with one left swallows the ball and vanishes; a masked fence shows itself. A ball
// moving level counts as falling. A rising ball, one that passed the fence already, or one hidden
// before it arrived (swallowed in the same physics step) is left alone.
TEST(BallBoardFences, EachFenceKindActsOnAFallingBallExactly) {
    struct Case {
        const char* name;
        FenceType kind;
        float multiplier;  // multiplying fences
        float decrease;    // decrease fences
        plat::Vector2 velocity;
        bool passedAlready;
        bool masked;
        // Expected
        int copies;
        bool acts;            // +3 and marked passed
        bool hidden = false;  // the ball was hidden before it reached the fence
    } cases[] = {
        {"x2.5", FenceType::Multiplier, 2.5f, 0, {0.4f, -4.0f}, false, true, 2, true},
        {"x3 moving", FenceType::Move, 3.0f, 0, {-0.2f, -2.0f}, false, false, 2, true},
        {"x2", FenceType::Multiplier, 2.0f, 0, {0.0f, -5.0f}, false, false, 1, true},
        {"rising", FenceType::Multiplier, 3.0f, 0, {0.0f, 0.5f}, false, true, 0, false},
        {"level", FenceType::Multiplier, 2.0f, 0, {0.3f, 0.0f}, false, true, 1, true},
        {"passed already", FenceType::Multiplier, 3.0f, 0, {0.0f, -3.0f}, true, false, 0, false},
        {"rebound", FenceType::Rebound, 0, 0, {0.3f, -3.0f}, false, false, 0, false},
        {"decrease, one left", FenceType::DecreaseBall, 0, 1.0f, {0.0f, -3.0f}, false, false, 0, true},
        {"decrease, three left", FenceType::DecreaseBall, 0, 3.0f, {0.0f, -3.0f}, false, false, 0, true},
        {"hold-up", FenceType::HoldUpBall, 0, 0, {0.1f, -2.5f}, false, false, 0, true},
        {"hidden", FenceType::Multiplier, 3.0f, 0, {0.0f, -3.0f}, false, true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Copy {
            plat::Vector2 at;
            float speed;
            std::vector<int> rebound;
            bool begin;
        };
        std::vector<Copy> copies;
        int hidden = 0, ballId = -1, fenceId = -1;
        bool done = false, maskAfter = true, moving = true, colliderOn = true;
        plat::Vector2 velocityAfter, at;
        float radius = 0, decreaseAfter = 0;
        FenceType kindAfter = c.kind;
        std::string textAfter;
        std::vector<std::pair<int, bool>> touchedAfter;
        float reboundX = 0;
        bool mirrored = false;
        EventCounter owner;
        BallBoardRunOptions o;
        o.seed = 11;
        o.mapId = 1;
        o.balls = 1;
        o.drop = false;
        o.maxFrames = 40;
        o.beforeSetUp = [&](Varnel::BallLevelManager&) {
            plat::EventPool* pool = Varnel::GameEntry::Event();
            pool->Subscribe(
                Varnel::SpawnBallEventArgs::EventId,
                plat::EventHandler::Bind(&owner, "copy", [&](void*, plat::GameEventArgs& e) {
                    auto* s = dynamic_cast<Varnel::SpawnBallEventArgs*>(&e);
                    if (!s || s->CurrentFenceId < 0 || s->CurrentFenceId != fenceId) return;
                    copies.push_back({s->StartPos, s->Speed,
                                      s->ReboundFenceIdList ? *s->ReboundFenceIdList : std::vector<int>{},
                                      s->IsBegin});
                }));
            pool->Subscribe(Varnel::HideBallEventArgs::EventId,
                            plat::EventHandler::Bind(&owner, "hide", [&](void*, plat::GameEventArgs& e) {
                                auto* h = dynamic_cast<Varnel::HideBallEventArgs*>(&e);
                                if (h && h->BallId == ballId) ++hidden;
                            }));
        };
        o.probe = [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board) return;
            if (t < 0.2) return;
            if (ballId < 0) {
                DropBallAt({0.0f, board->transform()->position().y + 30.0f});  // far above the board
                ballId = 0;
                return;
            }
            if (done || phase.ballsDic().empty()) return;
            Varnel::EntityBall* ball = phase.ballsDic().begin()->second;
            EntityFence* fence = FenceOf(*board, c.kind);
            ASSERT_NE(fence, nullptr);
            done = true;
            ballId = ball->SerialId();
            fenceId = fence->currentFenceId;
            ball->rb()->SetGravityScale(0.0f);
            if (c.multiplier > 0) fence->ballSpawnMultiplier = c.multiplier;
            if (c.decrease > 0) fence->decreaseBallNum = c.decrease;
            fence->mask()->gameObject()->SetActive(c.masked);
            ball->touchedFenceIds().TryAdd(90, true);   // passed before
            ball->touchedFenceIds().TryAdd(91, false);  // to be ignored
            if (c.passedAlready) ball->touchedFenceIds().TryAdd(fenceId, true);
            ball->rb()->SetVelocity(c.velocity);
            const plat::Vector3 p = ball->transform()->position();
            at = {p.x, p.y};
            radius = ball->Radius();
            reboundX = fence->transform()->localPosition().x;
            mirrored = board->IsMirrored();
            if (c.hidden) phase.HideBall(ballId);
            fence->OnTriggerEnter2D(ball->circleCollider2D());
            velocityAfter = ball->rb()->velocity();
            maskAfter = fence->mask()->gameObject()->activeSelf();
            moving = fence->isMoving;
            decreaseAfter = fence->decreaseBallNum;
            kindAfter = fence->fenceType;
            colliderOn = fence->currentCollider()->enabled();
            textAfter = FenceText(*fence);
            for (const auto& [id, passed] : ball->touchedFenceIds()) touchedAfter.emplace_back(id, passed);
        };
        RunBallBoard(o);
        ASSERT_TRUE(done);
        if (plat::EventPool* pool = Varnel::GameEntry::Event()) pool->UnsubscribeOwner(&owner);
        const bool rising = c.velocity.y > 0.0f;
        if (c.kind == FenceType::Rebound) {
            ASSERT_NE(reboundX, 0.0f) << "the fence stands in one half";
            EXPECT_NEAR(velocityAfter.magnitude(), 12.0f, 1e-3f);
            const float angle = std::atan2(velocityAfter.y, velocityAfter.x) * 180.0f / 3.14159265f;
            EXPECT_NEAR(angle, std::round(angle), 1e-3f) << "a whole degree";
            const float x = mirrored ? -reboundX : reboundX;
            if (x < 0.0f) {
                EXPECT_GE(angle, 60.0f - 1e-3f);
                EXPECT_LE(angle, 89.0f + 1e-3f);
            } else {
                EXPECT_GE(angle, 90.0f - 1e-3f);
                EXPECT_LE(angle, 119.0f + 1e-3f);
            }
            std::sort(touchedAfter.begin(), touchedAfter.end());
            auto expected = std::vector<std::pair<int, bool>>{{91, false}, {fenceId, false}};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(touchedAfter, expected) << "the passed fences forgotten, this one ignored from now on";
        } else if (c.acts) {
            EXPECT_FLOAT_EQ(velocityAfter.x, c.velocity.x);
            EXPECT_FLOAT_EQ(velocityAfter.y, c.velocity.y + 3.0f);
            // -1: the drop's own mark (a dropped ball comes from no fence).
            EXPECT_EQ(touchedAfter, (std::vector<std::pair<int, bool>>{
                                        {-1, true}, {90, true}, {91, false}, {fenceId, true}}));
        } else if (c.hidden) {
            EXPECT_TRUE(touchedAfter.empty()) << "a hidden ball is marked by no fence";
        } else {
            EXPECT_FLOAT_EQ(velocityAfter.x, c.velocity.x);
            EXPECT_FLOAT_EQ(velocityAfter.y, c.velocity.y) << "left alone";
        }
        EXPECT_EQ(static_cast<int>(copies.size()), c.copies);
        for (const Copy& k : copies) {
            EXPECT_FLOAT_EQ(k.speed, c.velocity.y + 3.0f) << "a copy falls as fast as the slowed ball";
            EXPECT_EQ(k.rebound, (std::vector<int>{91})) << "a copy ignores what the ball ignored";
            EXPECT_FALSE(k.begin) << "a copy is no ball of the drop";
            const plat::Vector2 d{k.at.x - at.x, k.at.y - at.y};
            EXPECT_GE(d.magnitude(), 1.2f * radius - 1e-4f);
            EXPECT_LE(d.magnitude(), 2.0f * radius + 1e-4f);
            EXPECT_GE(d.x, -1e-5f);
            EXPECT_GE(d.y, -1e-5f);
        }
        EXPECT_EQ(maskAfter, c.masked && (rising || c.passedAlready || c.hidden))
            << "a ball it acts on unmasks the fence";
        if (c.kind == FenceType::Move) EXPECT_FALSE(moving) << "a moving fence stops at its first ball";
        if (c.kind == FenceType::DecreaseBall) {
            EXPECT_EQ(hidden, 1) << "the ball is swallowed";
            EXPECT_EQ(decreaseAfter, c.decrease - 1.0f);
            EXPECT_EQ(textAfter, "-" + std::to_string(static_cast<int>(c.decrease - 1.0f)));
            EXPECT_EQ(kindAfter, c.decrease <= 1.0f ? FenceType::None : FenceType::DecreaseBall);
            EXPECT_EQ(colliderOn, c.decrease > 1.0f) << "an empty decrease fence lets balls through";
        } else {
            EXPECT_EQ(hidden, 0);
            EXPECT_TRUE(colliderOn);
        }
    }
}

// The pops a ball sets off, on a real board: a multiplying fence's number and a decrease fence's number,
// a rebound fence's icon swell to 1.4 in 0.1 s and go back to 1 in 0.2 s, and a second ball during a pop
// starts it again from 1; the bonus fence's two texts swell to 1.4 in 0.2 s and back in 0.2 s, and a
// second ball swells them on from where they are. A hold-up fence's number does not pop.
TEST(BallBoardFences, EachPopSwellsItsPartAndASecondBallDuringItStartsItAgain) {
    struct Case {
        const char* name;
        FenceType kind;
        bool bonusFence;
        const char* part;
        float upSeconds;  // 0: no pop
        bool restartsFromOne;
    } cases[] = {
        {"multiplying fence's number", FenceType::Multiplier, false, "Num", 0.1f, true},
        {"decrease fence's number", FenceType::DecreaseBall, false, "Num", 0.1f, true},
        {"rebound fence's icon", FenceType::Rebound, false, "FenceMask/Icon", 0.1f, true},
        {"bonus fence's first text", FenceType::Multiplier, true, "BonusText", 0.2f, false},
        {"bonus fence's second text", FenceType::Multiplier, true, "BonusText2", 0.2f, false},
        {"bonus fence's number", FenceType::Multiplier, true, "Num", 0.1f, true},
        {"hold-up fence's number", FenceType::HoldUpBall, false, "Num", 0.0f, true},
    };
    constexpr double Frame = 1.0 / 60.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Varnel::EntityBall*> balls;
        EntityFence* fence = nullptr;
        plat::Transform* part = nullptr;
        plat::Vector3 rest{};
        double first = -1;  // the first ball
        float peak = 0, scaleAtRest = 0, beforeThird = 0, afterThird = 0, signX = 0, signY = 0;
        double peakAt = -1;
        bool third = false;
        auto size = [&] { return std::fabs(part->localScale().y); };
        auto enter = [&](int k) {
            Varnel::EntityBall* ball = balls[k];
            ball->rb()->SetVelocity({0.0f, -3.0f});
            fence->OnTriggerEnter2D(ball->circleCollider2D());
        };
        BallBoardRunOptions o;
        o.seed = 11;
        o.mapId = 1;
        o.balls = 1;
        o.drop = false;
        o.bonusMultiplier = c.bonusFence;
        o.maxFrames = 120;
        o.probe = [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board || t < 0.2) return;
            if (!fence) {
                fence = c.bonusFence ? board->FindFenceWithId(0) : FenceOf(*board, c.kind);
                ASSERT_NE(fence, nullptr);
                ASSERT_EQ(fence->fenceType, c.kind);
                fence->ballSpawnMultiplier = 1.0f;  // no copies
                fence->decreaseBallNum = 9.0f;
                part = fence->transform()->Find(c.part);
                ASSERT_NE(part, nullptr);
                rest = part->localScale();
                for (float x : {-1.0f, 0.0f, 1.0f})
                    DropBallAt({x, board->transform()->position().y + 30.0f});  // far above the board
                return;
            }
            for (const auto& [id, ball] : phase.ballsDic()) {
                if (std::find(balls.begin(), balls.end(), ball) != balls.end()) continue;
                ball->rb()->SetGravityScale(0.0f);
                ball->rb()->SetVelocity({0.0f, 0.0f});
                balls.push_back(ball);
            }
            if (balls.size() < 3) return;
            if (first < 0) {
                first = t;
                enter(0);
                signX = part->localScale().x;
                signY = part->localScale().y;
            }
            const double since = t - first;
            if (since < 0.5 && size() > peak) {
                peak = size();
                peakAt = since;
            }
            if (since >= 0.45 && since < 0.5) scaleAtRest = size();
            if (since >= 0.5 && since < 0.5 + Frame / 2) enter(1);
            if (!third && since >= 0.5 + 2.5 * Frame) {
                third = true;
                beforeThird = size();
                enter(2);
                afterThird = size();
            }
        };
        RunBallBoard(o);
        ASSERT_TRUE(third);
        EXPECT_EQ(std::signbit(signX), std::signbit(rest.x)) << "the pop keeps the part's turn";
        EXPECT_EQ(std::signbit(signY), std::signbit(rest.y));
        EXPECT_FLOAT_EQ(std::fabs(rest.y), 1.0f);
        if (c.upSeconds == 0.0f) {
            EXPECT_FLOAT_EQ(peak, 1.0f) << "no pop";
            EXPECT_FLOAT_EQ(afterThird, 1.0f);
            continue;
        }
        EXPECT_NEAR(peak, 1.4f, 0.01f);
        EXPECT_NEAR(peakAt, c.upSeconds, 1.5 * Frame) << "the swell's length";
        EXPECT_FLOAT_EQ(scaleAtRest, 1.0f) << "back at rest after up + down";
        EXPECT_GT(beforeThird, 1.05f) << "the second ball's pop is under way";
        if (c.restartsFromOne)
            EXPECT_FLOAT_EQ(afterThird, 1.0f) << "the third ball starts the pop again";
        else
            EXPECT_FLOAT_EQ(afterThird, beforeThird) << "the third ball swells it on from where it is";
    }
}

// A rebound fence sends a ball off at 12 along a whole degree drawn evenly from its half of the board as
// the player sees it (a mirrored board turns the halves round): 60-89 on the left, 90-119 on the right,
// 80-99 in the middle; every degree of the range comes up and no other.
TEST(BallBoardFences, AReboundDrawsEveryWholeDegreeOfItsHalfAndNoOther) {
    std::set<bool> boards;
    for (std::uint64_t seed : {11u, 3u, 4u, 5u, 6u, 8u, 9u}) {
        SCOPED_TRACE(seed);
        bool mirrored = false, asked = false, done = false;
        std::map<float, std::map<int, int>> angles;  // by the fence's local x: degree -> draws
        float worstSpeed = 0;
        BallBoardRunOptions o;
        o.seed = seed;
        o.mapId = 1;
        o.balls = 1;
        o.drop = false;
        o.maxFrames = 40;
        o.probe = [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board || t < 0.2 || done) return;
            if (phase.ballsDic().empty()) {
                if (!asked) DropBallAt({0.0f, board->transform()->position().y + 30.0f});  // far above
                asked = true;
                return;
            }
            done = true;
            Varnel::EntityBall* ball = phase.ballsDic().begin()->second;
            ball->rb()->SetGravityScale(0.0f);
            EntityFence* fence = FenceOf(*board, FenceType::Rebound);
            ASSERT_NE(fence, nullptr);
            mirrored = board->IsMirrored();
            for (float x : {-0.5f, 0.0f, 0.5f}) {
                plat::Vector3 p = fence->transform()->localPosition();
                fence->transform()->SetLocalPosition({x, p.y, p.z});
                for (int n = 0; n < 600; ++n) {
                    ball->touchedFenceIds() = Varnel::EntityBall::FenceIds{};
                    ball->rb()->SetVelocity({0.0f, -3.0f});
                    fence->OnTriggerEnter2D(ball->circleCollider2D());
                    const plat::Vector2 v = ball->rb()->velocity();
                    worstSpeed = std::max(worstSpeed, std::fabs(v.magnitude() - 12.0f));
                    ++angles[x]
                            [static_cast<int>(std::lround(std::atan2(v.y, v.x) * 180.0 / 3.14159265358979))];
                }
            }
        };
        RunBallBoard(o);
        ASSERT_TRUE(done);
        EXPECT_LT(worstSpeed, 1e-3f);
        for (const auto& [x, seen] : angles) {
            SCOPED_TRACE(x);
            const float asSeen = mirrored ? -x : x;
            const int low = asSeen < 0.0f ? 60 : asSeen > 0.0f ? 90 : 80;
            const int high = asSeen < 0.0f ? 89 : asSeen > 0.0f ? 119 : 99;
            std::vector<int> expected, got;
            for (int a = low; a <= high; ++a) expected.push_back(a);
            for (const auto& [a, n] : seen) got.push_back(a);
            EXPECT_EQ(got, expected) << (mirrored ? "mirrored" : "plain") << " board";
        }
        boards.insert(mirrored);
        if (boards.size() == 2) break;
    }
    EXPECT_EQ(boards.size(), 2u) << "the seeds gave no mirrored (or no plain) board";
}

// The upgrade pop-ups: each turns so that its flight axis (start point to end point) points at its
// fence, flies straight to the centre of the fence's box in 0.7 s, raises that fence by the upgrade count
// when it arrives and is gone.
TEST(BallBoardFences, EachPopUpFliesStraightToItsFenceInItsTimeAndRaisesIt) {
    struct Flight {
        double first = -1, last = -1;
        plat::Vector2 start, end, axis;
        bool gone = false;
    };
    std::map<Varnel::EntityFenceMultiplter*, Flight> flights;
    struct Arrival {
        double at;
        plat::Vector2 centre;
        float rise;
    };
    std::map<int, float> before;
    std::vector<Arrival> arrivals;
    OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board) return;
            for (auto& [popUp, f] : flights) f.gone = true;
            for (const auto& scene : plat::World::Instance().scenes()) {
                for (plat::GameObject* root : scene->GetRootGameObjects()) {
                    for (auto* p : root->GetComponentsInChildren<Varnel::EntityFenceMultiplter>()) {
                        Flight& f = flights[p];
                        const plat::Vector3 at = p->transform()->position();
                        if (f.first < 0) {
                            f.first = t;
                            f.start = {at.x, at.y};
                            const plat::Vector3 a = p->transform()->Find("endPoint")->position() -
                                                    p->transform()->Find("startPoint")->position();
                            f.axis = {a.x, a.y};
                        }
                        f.last = t;
                        f.end = {at.x, at.y};
                        f.gone = false;
                    }
                }
            }
            for (const auto& [id, fence] : board->fenceDic()) {
                if (fence->addFenceMultiplerCount == 0.0f) continue;
                auto [it, first] = before.try_emplace(id, fence->ballSpawnMultiplier);
                if (fence->ballSpawnMultiplier != it->second) {
                    const plat::Vector3 c =
                        fence->gameObject()->GetComponent<plat::BoxCollider2D>()->bounds().center;
                    arrivals.push_back({t, {c.x, c.y}, fence->ballSpawnMultiplier - it->second});
                    it->second = fence->ballSpawnMultiplier;
                }
            }
        },
        2.0f, 120);
    ASSERT_EQ(flights.size(), 3u) << "three fences picked, one pop-up each";
    ASSERT_EQ(arrivals.size(), 3u);
    for (const Arrival& a : arrivals) {
        EXPECT_FLOAT_EQ(a.rise, 2.0f);
        // The pop-up that flew to this fence.
        const Flight* f = nullptr;
        for (const auto& [p, flight] : flights) {
            const plat::Vector2 toEnd{a.centre.x - flight.end.x, a.centre.y - flight.end.y};
            const plat::Vector2 path{a.centre.x - flight.start.x, a.centre.y - flight.start.y};
            if (toEnd.magnitude() <= path.magnitude() / 30.0f) f = &flight;
        }
        ASSERT_NE(f, nullptr) << "a pop-up ended at the fence's box centre (" << a.centre.x << ", "
                              << a.centre.y << ")";
        EXPECT_TRUE(f->gone) << "the pop-up is hidden when it arrives";
        EXPECT_NEAR(a.at - f->first, 0.7, 2.5 / 60.0) << "the flight takes 0.7 s";
        const plat::Vector2 path{a.centre.x - f->start.x, a.centre.y - f->start.y};
        const float cross = f->axis.x * path.y - f->axis.y * path.x;
        const float dot = f->axis.x * path.x + f->axis.y * path.y;
        EXPECT_NEAR(std::atan2(cross, dot) * 180.0f / 3.14159265f, 0.0f, 0.5f)
            << "its axis points at the fence";
        // Straight: where it was last seen lies on the line from its start to the fence.
        const plat::Vector2 seen{f->end.x - f->start.x, f->end.y - f->start.y};
        EXPECT_NEAR(seen.x * path.y - seen.y * path.x, 0.0f, 1e-3f * path.magnitude() * path.magnitude());
    }
}

// A pop-up sent from anywhere (the hero need not stand at the origin) starts where it is sent, turns its
// flight axis to its fence and raises it on arrival (its number and its bar follow); a pop-up hidden on
// its way (its board left) raises nothing after.
TEST(BallBoardFences, APopUpStartsWhereItIsSentAndOneHiddenOnItsWayRaisesNothing) {
    struct Sent {
        plat::Vector2 from;
        bool hiddenOnTheWay;
        int fenceId = -1;
        float before = 0, after = 0;
        Varnel::EntityFenceMultiplter* popUp = nullptr;
        plat::Vector2 firstSeen, axis, centre;
        bool hidden = false;
        std::string text, bar;  // the fence's, last seen
    };
    std::vector<Sent> sent = {{{1.5f, -2.0f}, false}, {{-1.2f, 0.8f}, false}, {{0.9f, 1.1f}, true}};
    double sentAt = -1;
    OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double t) {
            Varnel::BallLevelManager* board = phase.Board();
            if (!board || t < 0.2) return;
            if (sentAt < 0) {
                sentAt = t;
                std::vector<EntityFence*> multiplying;
                for (const auto& [id, fence] : board->fenceDic())
                    if (fence->fenceType == FenceType::Multiplier && id != 0) multiplying.push_back(fence);
                ASSERT_GE(multiplying.size(), sent.size());
                for (std::size_t i = 0; i < sent.size(); ++i) {
                    EntityFence* fence = multiplying[i];
                    fence->addFenceMultiplerCount = 2.0f;
                    sent[i].fenceId = fence->currentFenceId;
                    sent[i].before = fence->ballSpawnMultiplier;
                    const plat::Vector3 c =
                        fence->gameObject()->GetComponent<plat::BoxCollider2D>()->bounds().center;
                    sent[i].centre = {c.x, c.y};
                    phase.CreateFenceMultiplterEntity(sent[i].from, fence);
                }
                return;
            }
            for (const auto& scene : plat::World::Instance().scenes()) {
                for (plat::GameObject* root : scene->GetRootGameObjects()) {
                    for (auto* p : root->GetComponentsInChildren<Varnel::EntityFenceMultiplter>()) {
                        bool known = false;
                        for (const Sent& s : sent) known = known || s.popUp == p;
                        if (known) continue;
                        // A new pop-up: the one sent from the place nearest to where it stands.
                        const plat::Vector3 at = p->transform()->position();
                        Sent* best = nullptr;
                        for (Sent& s : sent) {
                            const float d = plat::Vector2{at.x - s.from.x, at.y - s.from.y}.magnitude();
                            if (!s.popUp &&
                                (!best ||
                                 d < plat::Vector2{at.x - best->from.x, at.y - best->from.y}.magnitude()))
                                best = &s;
                        }
                        ASSERT_NE(best, nullptr);
                        best->popUp = p;
                        best->firstSeen = {at.x, at.y};
                        const plat::Vector3 a = p->transform()->Find("endPoint")->position() -
                                                p->transform()->Find("startPoint")->position();
                        best->axis = {a.x, a.y};
                    }
                }
            }
            for (Sent& s : sent) {
                if (s.hiddenOnTheWay && !s.hidden && s.popUp && t - sentAt >= 0.3) {
                    phase.HideEntity(s.popUp->Id());
                    s.hidden = true;
                }
                EntityFence* fence = board->FindFenceWithId(s.fenceId);
                s.after = fence->ballSpawnMultiplier;
                s.text = FenceText(*fence);
                s.bar = FenceBar(*fence);
            }
        },
        0.0f, 120);
    for (const Sent& s : sent) {
        SCOPED_TRACE(std::to_string(s.from.x) + ", " + std::to_string(s.from.y));
        ASSERT_NE(s.popUp, nullptr);
        const plat::Vector2 path{s.centre.x - s.from.x, s.centre.y - s.from.y};
        const plat::Vector2 off{s.firstSeen.x - s.from.x, s.firstSeen.y - s.from.y};
        EXPECT_LE(off.magnitude(), path.magnitude() / 30.0f) << "first seen where it was sent";
        const float cross = s.axis.x * path.y - s.axis.y * path.x;
        const float dot = s.axis.x * path.x + s.axis.y * path.y;
        EXPECT_NEAR(std::atan2(cross, dot) * 180.0f / 3.14159265f, 0.0f, 0.5f)
            << "its axis points at the fence";
        if (s.hiddenOnTheWay) {
            EXPECT_TRUE(s.hidden);
            EXPECT_FLOAT_EQ(s.after, s.before) << "hidden on its way: nothing raised";
        } else {
            EXPECT_FLOAT_EQ(s.after, s.before + 2.0f);
            ASSERT_EQ(s.before, std::round(s.before));
            const int raised = static_cast<int>(s.before) + 2;
            EXPECT_EQ(s.text, "x" + std::to_string(raised)) << "the raised fence shows its new multiplier";
            EXPECT_EQ(s.bar, "ui_tiao_" + std::to_string(std::min(raised, 8))) << "and its bar";
        }
    }
}

// A moving fence sweeps between its limits (the bounds box's edges, less half of the fence's width and
// both wall capsules), on the game clock at its own speed (drawn from 0.3 to 0.6 a second), there and
// back, and reaches both ends.
TEST(BallBoardFences, AMovingFenceSweepsBetweenItsLimitsAtItsSpeed) {
    float left = 0, right = 0, speed = 0, expectLeft = 0, expectRight = 0, worst = 0;
    float lowest = 1e9f, highest = -1e9f;
    int frames = 0;
    OnBoard(
        1,
        [&](Varnel::BallLevelPhase& phase, double) {
            Varnel::BallLevelManager* board = phase.Board();
            EntityFence* fence = board ? FenceOf(*board, FenceType::Move) : nullptr;
            if (!fence) return;
            left = fence->leftBoundsPosX();
            right = fence->rightBoundsPosX();
            speed = fence->moveSpeed;
            if (frames++ == 0) {
                plat::Transform* bounds = nullptr;
                for (auto* c : board->gameObject()->GetComponentsInChildren<plat::BoxCollider2D>(true))
                    if (c->gameObject()->CompareTag("BallLevelBounds")) bounds = c->transform();
                ASSERT_NE(bounds, nullptr);
                const plat::Bounds b = bounds->gameObject()->GetComponent<plat::BoxCollider2D>()->bounds();
                const float width =
                    fence->gameObject()->GetComponent<plat::BoxCollider2D>()->bounds().size().x;
                const float wall = fence->transform()
                                       ->Find("Wall")
                                       ->gameObject()
                                       ->GetComponent<plat::CapsuleCollider2D>()
                                       ->bounds()
                                       .size()
                                       .x;
                expectLeft = b.min().x + (width + 2.0f * wall) * 0.5f;
                expectRight = b.max().x - (width + 2.0f * wall) * 0.5f;
                return;
            }
            const double u = std::fmod(plat::World::Instance().time().time * speed, 2.0);
            const float p = static_cast<float>(u <= 1.0 ? u : 2.0 - u);
            const float x = fence->transform()->position().x;
            worst = std::max(worst, std::fabs(x - (left + (right - left) * p)));
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        },
        0.0f, 8 * 60);
    ASSERT_GT(frames, 400);
    EXPECT_FLOAT_EQ(left, expectLeft);
    EXPECT_FLOAT_EQ(right, expectRight);
    EXPECT_LT(left, right);
    EXPECT_GE(speed, 0.3f);
    EXPECT_LT(speed, 0.6f);
    EXPECT_LT(worst, 0.02f) << "the fence stands where its sweep says (a frame late at most)";
    EXPECT_NEAR(lowest, left, 0.05f) << "it reaches its left end";
    EXPECT_NEAR(highest, right, 0.05f) << "it reaches its right end";
}

}  // namespace
