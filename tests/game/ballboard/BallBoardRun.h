#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace plat {
class RenderBackend;
}
namespace Varnel {
class BallLevelManager;
class EntityFence;
}  // namespace Varnel

// One ball board played headless in the real game: the start-up chain on the staged content up to the
// game scene, then a board entered through the game's own battle controller, its dropper dragged across
// the board by pointer input, until the controller has ended the board.
struct BallBoardRunOptions {
    std::uint64_t seed = 7;
    int chapter = 1;
    float balls = 12;
    bool bonusMultiplier = false;
    float upgradeMultiplierCount = 0;
    int mapId = 0;                    // 0: the chapter's queue decides
    std::string screenshotDir;        // set: the software renderer draws and screenshots are taken
    std::vector<float> screenshotAt;  // seconds after the board was entered
    int maxFrames = 6000;
    bool drop = true;  // false: the finger never touches the board, so nothing is dropped
    // Called every frame while the board exists (for probes of the fences and balls).
    std::function<void(Varnel::BallLevelPhase&, double secondsOnBoard)> probe;
    // Called once when the board has been loaded, before its set-up runs (its first frame): a test may
    // change the fences' weights or parts here.
    std::function<void(Varnel::BallLevelManager&)> beforeSetUp;
    // Called once the battle's queue of boards is drawn (or set to mapId), before the board is entered.
    std::function<void(Varnel::BallLevelPhase&)> beforeEnter;
};

struct BallBoardRunResult {
    bool reachedBoard = false;
    bool completed = false;
    bool timedOut = false;
    int ballsInCup = -1;  // what the phase handed back
    float profileBallsBefore = 0;
    float profileBallsAfter = 0;
    int spawnedByFences = 0;            // copies made by multiplying fences
    std::map<int, int> spawnedByFence;  // the same by fence id
    int ballsShown = 0;                 // ball entities shown
    int popUpsShown = 0;                // fence-multiplier pop-ups shown
    bool stoodStill = false;            // the still-board watchdog ended it
    bool cardPickOpened = false;        // the battle went on into its card pick
    int hiddenByFences = 0;             // balls swallowed by decrease fences
    int collectedEvents = 0;            // CollectedBallEventArgs seen
    int maxBallsOnBoard = 0;
    int framesOnBoard = 0;
    double droppedAt = -1;    // seconds on the board when the last ball had been dropped
    double lastMotionAt = 0;  // seconds on the board when a ball last moved (or left the board)
    double endedAt = 0;       // seconds on the board when it ended
    int strandedBalls = 0;    // balls left on the board off the hold-up fences when it ended
    int loadedMapId = 0;
    bool boardForgotten = false;  // no board is current once the board has ended
    std::vector<std::string> screenshots;
};

BallBoardRunResult RunBallBoard(const BallBoardRunOptions& options);

// The text a fence shows on its "Num" child ("(no text)" without one).
std::string FenceText(const Varnel::EntityFence& fence);
// The sprite of a fence's bar ("FenceInner"; "(no sprite)" without one).
std::string FenceBar(const Varnel::EntityFence& fence);
