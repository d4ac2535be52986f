#pragma once

namespace Varnel {

// Chapter, wave and level of the running battle.
struct LevelInitData {
    int currentChapter = 0;
    int currentWave = 0;
    int currentLevelId = 0;
    int waveNum = 0;
};

}  // namespace Varnel
