#pragma once

#include <filesystem>
#include <functional>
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

// One ball board played headless in the real game: the start-up chain on the staged content up to the
// game scene, then a board entered through the controller's hand-over, its dropper dragged across the
// board by pointer input, and the phase updated every frame until it hands back the cup's count.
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
    // Called every frame while the board exists (for probes of the fences and balls).
    std::function<void(Varnel::BallLevelPhase&, double secondsOnBoard)> probe;
};

struct BallBoardRunResult {
    bool reachedBoard = false;
    bool completed = false;
    bool timedOut = false;
    int ballsInCup = -1;  // what the phase handed back
    float profileBallsBefore = 0;
    float profileBallsAfter = 0;
    int spawnedByFences = 0;  // copies made by multiplying fences
    int hiddenByFences = 0;   // balls swallowed by decrease fences
    int collectedEvents = 0;  // CollectedBallEventArgs seen
    int maxBallsOnBoard = 0;
    int framesOnBoard = 0;
    int loadedMapId = 0;
    std::vector<std::string> screenshots;
};

BallBoardRunResult RunBallBoard(const BallBoardRunOptions& options);
