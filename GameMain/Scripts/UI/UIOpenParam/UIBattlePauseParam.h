#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the battle pause screen.
class UIBattlePauseParam : public plat::IReference {
public:
    int CurrentWave = 0;
    int CurrentChapter = 0;

    static UIBattlePauseParam* Create(int currentWave, int currentChapter);
    void Clear() override {}
};

}  // namespace Varnel
