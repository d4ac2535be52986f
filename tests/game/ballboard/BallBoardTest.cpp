// The ball board played headless in the real game on the staged content.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "BallBoardRun.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Event/MainFormWaveProcessChangeEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/event/EventPool.h"

namespace {

using Varnel::FenceType;

// What the fences did during a run, probed every frame.
struct FenceWatch {
    std::set<FenceType> kindsOnBoard;
    bool rebounded = false, moveStopped = false, held = false, gaveWay = false, swallowed = false;
    bool bonusShown = false;
    std::map<int, float> rolled;      // the multiplier of each fence picked for an upgrade, as rolled
    std::map<int, float> upgradedBy;  // how much each picked fence has risen since
    bool mirrored = false;
    int popsSeen = 0;                // frames a fence's number was mid-pop
    std::set<int> backwardsNumbers;  // fences whose number read mirrored

    void Probe(Varnel::BallLevelPhase& phase) {
        Varnel::BallLevelManager* board = phase.Board();
        if (!board) return;
        mirrored = board->IsMirrored();
        for (const auto& [id, f] : board->fenceDic()) {
            if (plat::Transform* num = f->transform()->Find("Num"); num && num->gameObject()->activeSelf()) {
                if (num->lossyScale().x < 0) backwardsNumbers.insert(id);
                if (std::fabs(num->localScale().y) > 1.01f) ++popsSeen;
            }
            kindsOnBoard.insert(f->fenceType);
            if (f->addFenceMultiplerCount != 0.0f) {
                auto [it, first] = rolled.try_emplace(id, f->ballSpawnMultiplier);
                upgradedBy[id] = f->ballSpawnMultiplier - it->second;
            }
            if (f->gameObject()->name() == "MultiFence") bonusShown = true;
            if (f->fenceType == FenceType::Rebound && f->reboundDirection.magnitude() > 0) rebounded = true;
            if (f->fenceType == FenceType::Move && !f->isMoving) moveStopped = true;
            if (f->fenceType == FenceType::HoldUpBall && f->remainingHoldUpBallNum < f->holdUpBallCapacity)
                held = true;
            if (f->fenceType == FenceType::HoldUpBall && f->remainingHoldUpBallNum <= 0) gaveWay = true;
            if (f->fenceType == FenceType::None) swallowed = true;
        }
    }
};

TEST(BallBoard, AHeadlessBoardDropsMultipliesAndPaysTheCupIntoTheProfile) {
    FenceWatch watch;
    BallBoardRunOptions o;
    o.seed = 7;
    o.balls = 12;
    o.bonusMultiplier = true;
    o.upgradeMultiplierCount = 2;
    o.probe = [&watch](Varnel::BallLevelPhase& phase, double) { watch.Probe(phase); };
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(r.reachedBoard) << "the start-up chain reaches the game scene";
    ASSERT_TRUE(r.completed) << "the board ends and hands back its count";
    EXPECT_GE(r.loadedMapId, 1);
    EXPECT_LE(r.loadedMapId, 15);
    EXPECT_GT(r.ballsInCup, 0);
    EXPECT_EQ(r.collectedEvents, r.ballsInCup) << "one CollectedBallEventArgs per ball in the cup";
    EXPECT_FLOAT_EQ(r.profileBallsAfter - r.profileBallsBefore, static_cast<float>(r.ballsInCup))
        << "every ball in the cup is one profile ball";
    EXPECT_GT(r.spawnedByFences, 0) << "multiplying fences made copies";
    EXPECT_EQ(r.ballsShown, 12 + r.spawnedByFences) << "one ball per ball dropped or copied, no more";
    EXPECT_FALSE(watch.upgradedBy.empty()) << "fences were picked for the upgrade";
    EXPECT_EQ(r.popUpsShown, static_cast<int>(watch.upgradedBy.size())) << "one pop-up per picked fence";
    for (const auto& [id, rise] : watch.upgradedBy) EXPECT_FLOAT_EQ(rise, 2.0f) << "fence " << id;
    EXPECT_GT(r.maxBallsOnBoard, 12) << "the board held more balls than were dropped";
    for (FenceType k : {FenceType::Multiplier, FenceType::Move, FenceType::Rebound, FenceType::HoldUpBall})
        EXPECT_TRUE(watch.kindsOnBoard.count(k)) << static_cast<int>(k);
    EXPECT_TRUE(watch.bonusShown) << "the bonus multiplier fence is shown when the battle asks for it";
    EXPECT_TRUE(watch.rebounded);
    EXPECT_TRUE(watch.moveStopped) << "a moving fence stops at its first ball";
    EXPECT_TRUE(watch.held) << "a hold-up fence counted a ball";
    EXPECT_GT(r.hiddenByFences, 0) << "a decrease fence swallowed balls";
    EXPECT_FALSE(r.timedOut) << "this board comes to rest";
}

// A board run in a child process: Chipmunk orders its contact pairs by the shapes' addresses, so two
// runs in one process, whose heaps differ by what the first run left, need not agree; two children of
// the same parent start from the same heap.
BallBoardRunResult RunBallBoardInChild(const BallBoardRunOptions& o) {
    struct Numbers {
        bool completed;
        int loadedMapId, ballsInCup, spawnedByFences, framesOnBoard;
    } numbers{};
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        BallBoardRunResult r = RunBallBoard(o);
        numbers = {r.completed, r.loadedMapId, r.ballsInCup, r.spawnedByFences, r.framesOnBoard};
        ssize_t written = write(fds[1], &numbers, sizeof numbers);
        _exit(written == static_cast<ssize_t>(sizeof numbers) ? 0 : 1);
    }
    close(fds[1]);
    ssize_t got = read(fds[0], &numbers, sizeof numbers);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    BallBoardRunResult r;
    if (got != static_cast<ssize_t>(sizeof numbers)) return r;
    r.completed = numbers.completed;
    r.loadedMapId = numbers.loadedMapId;
    r.ballsInCup = numbers.ballsInCup;
    r.spawnedByFences = numbers.spawnedByFences;
    r.framesOnBoard = numbers.framesOnBoard;
    return r;
}

// Half the boards are mirrored; their numbers are turned back so they read normally, and the pop a
// passing ball gives a number keeps it that way.
TEST(BallBoard, FenceNumbersReadNormallyOnMirroredAndPlainBoardsWhileTheyPop) {
    std::set<bool> kinds;
    for (std::uint64_t seed : {3u, 4u, 5u, 6u, 8u, 9u}) {
        FenceWatch watch;
        BallBoardRunOptions o;
        o.seed = seed;
        o.balls = 10;
        o.probe = [&watch](Varnel::BallLevelPhase& phase, double) { watch.Probe(phase); };
        BallBoardRunResult r = RunBallBoard(o);
        ASSERT_TRUE(r.completed) << "seed " << seed;
        EXPECT_GT(watch.popsSeen, 0) << "seed " << seed << ": no ball made a number pop";
        EXPECT_TRUE(watch.backwardsNumbers.empty())
            << "seed " << seed << (watch.mirrored ? " (mirrored)" : "") << ": fence "
            << *watch.backwardsNumbers.begin() << " reads backwards";
        kinds.insert(watch.mirrored);
        if (kinds.size() == 2) break;
    }
    EXPECT_EQ(kinds.size(), 2u) << "the seeds gave no mirrored (or no plain) board";
}

TEST(BallBoard, TheSameSeedGivesTheSameCount) {
    BallBoardRunOptions o;
    o.seed = 21;
    o.balls = 10;
    BallBoardRunResult a = RunBallBoardInChild(o);
    BallBoardRunResult b = RunBallBoardInChild(o);
    ASSERT_TRUE(a.completed && b.completed);
    EXPECT_EQ(a.loadedMapId, b.loadedMapId);
    EXPECT_EQ(a.ballsInCup, b.ballsInCup);
    EXPECT_EQ(a.spawnedByFences, b.spawnedByFences);
    EXPECT_EQ(a.framesOnBoard, b.framesOnBoard);
}

TEST(BallBoard, ABoardLoadedWithNoBallsEndsAtOnce) {
    BallBoardRunOptions o;
    o.balls = 0;
    o.mapId = 3;
    // The battle screen hides its wave progress while a board is up and shows it again after.
    std::vector<bool> waveProgressHidden;
    int owner = 0;
    o.beforeEnter = [&](Varnel::BallLevelPhase&) {
        Varnel::GameEntry::Event()->Subscribe(
            Varnel::MainFormWaveProcessChangeEventArgs::EventId,
            plat::EventHandler::Bind(&owner, "wave", [&](void*, plat::GameEventArgs& e) {
                if (auto* w = dynamic_cast<Varnel::MainFormWaveProcessChangeEventArgs*>(&e))
                    waveProgressHidden.push_back(w->IsHideWaveProcess);
            }));
    };
    BallBoardRunResult r = RunBallBoard(o);
    if (plat::EventPool* pool = Varnel::GameEntry::Event()) pool->UnsubscribeOwner(&owner);
    EXPECT_EQ(waveProgressHidden, (std::vector<bool>{true, false}));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.ballsInCup, 0);
    EXPECT_EQ(r.loadedMapId, 3);
    // Two rest checks 0.5 s apart and the 0.7 s end: well under two seconds, with no touch at all.
    EXPECT_LT(r.framesOnBoard, 2 * 60);
}

TEST(BallBoard, ABoardThatNeverRestsEndsAfterTheTimeOutWithWhatIsInTheCup) {
    BallBoardRunOptions o;
    o.balls = 3;
    o.mapId = 2;
    // One ball kept rolling for ever.
    o.probe = [](Varnel::BallLevelPhase& phase, double) {
        for (const auto& [id, ball] : phase.ballsDic()) {
            if (ball && ball->rb()) {
                ball->rb()->SetGravityScale(0.0f);
                ball->rb()->SetVelocity({0.0f, 0.3f});
                break;
            }
        }
    };
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(r.completed) << "the board ends, it never hangs";
    EXPECT_TRUE(r.timedOut);
    EXPECT_GE(r.framesOnBoard, static_cast<int>(Varnel::BallLevelPhase::RestTimeOut * 60) - 60);
    EXPECT_EQ(r.collectedEvents, r.ballsInCup);
}

// One case per board, so that the two long runs (a flooded board until its time-out) go side by side.
class BallBoardScreenshots : public ::testing::TestWithParam<int> {};

TEST_P(BallBoardScreenshots, OfABoardMidDrop) {
    std::filesystem::path dir = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    BallBoardRunOptions o;
    o.seed = 5;
    o.balls = 30;
    o.mapId = GetParam();
    o.bonusMultiplier = true;
    o.upgradeMultiplierCount = 2;
    o.screenshotDir = dir.string();
    o.screenshotAt = {2.5f, 4.5f, 6.5f};
    BallBoardRunResult r = RunBallBoard(o);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.screenshots.size(), 3u);
    for (const auto& s : r.screenshots) EXPECT_TRUE(std::filesystem::exists(s)) << s;
}

INSTANTIATE_TEST_SUITE_P(Maps, BallBoardScreenshots, ::testing::Values(1, 6));

// Seeded drops as battles make them: a chapter's queue of boards, 8 to 30 balls, the bonus multiplier
// on every other drop and an upgrade on every third.
BallBoardRunOptions SeededDrop(std::uint64_t seed) {
    BallBoardRunOptions o;
    o.seed = seed;
    o.chapter = 1 + static_cast<int>((seed - 1) % 10);
    o.balls = static_cast<float>(8 + (seed * 7) % 23);
    o.bonusMultiplier = seed % 2 == 0;
    o.upgradeMultiplierCount = seed % 3 == 0 ? 2.0f : 0.0f;
    return o;
}

// How one seeded drop ended.
struct DropEnd {
    BallBoardRunResult run;
    double delay = 0;  // from the last ball's motion to the board's end
};

DropEnd PlayDrop(std::uint64_t seed) {
    BallBoardRunOptions o = SeededDrop(seed);
    DropEnd d{RunBallBoard(o)};
    d.delay = d.run.endedAt - d.run.lastMotionAt;
    std::printf(
        "drop %llu: map %d, %g balls, %d in the cup, last motion %.2f s, end %.2f s, delay %.2f s%s%s\n",
        static_cast<unsigned long long>(seed), d.run.loadedMapId, o.balls, d.run.ballsInCup,
        d.run.lastMotionAt, d.run.endedAt, d.delay, d.run.timedOut ? ", TIMED OUT" : "",
        d.run.stoodStill ? ", STOOD STILL" : "");
    return d;
}

// Every drop comes to rest: no ball is left on a peg or a fence top (such a ball is nudged off), no
// watchdog steps in, and the board ends at most 1.5 s after its last ball moved.
void ExpectRested(const DropEnd& d) {
    ASSERT_TRUE(d.run.completed);
    EXPECT_FALSE(d.run.timedOut);
    EXPECT_FALSE(d.run.stoodStill);
    EXPECT_LE(d.delay, 1.5);
    EXPECT_EQ(d.run.strandedBalls, 0) << "balls left off the hold-up fences (on a peg or a fence top)";
}

class BallBoardRest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BallBoardRest, TheBoardEndsSoonAfterItsLastBallMoved) {
    ExpectRested(PlayDrop(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BallBoardRest, ::testing::Range<std::uint64_t>(1, 17));

// The same over 200 drops, one after the other (about 20 minutes with the sanitizers):
// --gtest_also_run_disabled_tests --gtest_filter='*TwoHundred*'
TEST(BallBoardRestAtLength, DISABLED_TwoHundredSeededDrops) {
    double longest = 0;
    std::uint64_t longestSeed = 0;
    int ended = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        DropEnd d = PlayDrop(seed);
        ExpectRested(d);
        if (d.run.completed) ++ended;
        if (d.delay > longest) {
            longest = d.delay;
            longestSeed = seed;
        }
    }
    std::printf("200 drops: %d ended, longest end delay %.2f s (drop %llu)\n", ended, longest,
                static_cast<unsigned long long>(longestSeed));
}

}  // namespace
