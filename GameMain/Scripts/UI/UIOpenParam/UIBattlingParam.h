/*
 * Carries the win flag and battle position to the display; chapter, wave and level are plain ints,
 * so swapped arguments still compile.
 */
#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the battle display.
class UIBattlingParam : public plat::IReference {
public:
    bool IsWin = false;
    int CurrentChapter = 0;
    int CurrentWave = 0;
    int CurrentLevel = 0;

    static UIBattlingParam* Create(bool isWin, int currentChapter, int currentWave, int currentLevel);
    void Clear() override {}
};

}  // namespace Varnel
