#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the battle result (or the revive screen, which hands it on).
class UISettlementParam : public plat::IReference {
public:
    bool IsBattleSuccess = false;
    int CurrentWave = 0;
    int Chapter = 0;
    bool IsLeave = false;

    static UISettlementParam* Create(bool isSuccess, int currentWave, int chapter, bool isLeave);
    void Clear() override;
};

}  // namespace Varnel
