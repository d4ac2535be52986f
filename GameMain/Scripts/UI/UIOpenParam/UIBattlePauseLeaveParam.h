#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the leave confirmation of a running battle.
class UIBattlePauseLeaveParam : public plat::IReference {
public:
    int CurrentWave = 0;
    int CurrentChapter = 0;

    static UIBattlePauseLeaveParam* Create(int currentWave, int currentChapter);
    void Clear() override {}
};

}  // namespace Varnel
