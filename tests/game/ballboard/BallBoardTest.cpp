// The ball board played headless in the real game on the staged content.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "BallBoardRun.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace {

using Varnel::FenceType;

// What the fences did during a run, probed every frame.
struct FenceWatch {
    std::set<FenceType> kindsOnBoard;
    bool rebounded = false, moveStopped = false, held = false, gaveWay = false, swallowed = false;
    bool bonusShown = false;
    float upgradedBy = 0;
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
    BallBoardRunResult r = RunBallBoard(o);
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

}  // namespace
