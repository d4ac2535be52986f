/*
 * Carries two experience figures side by side; no level number is stored and nothing compares them
 * here.
 */
#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// A player level-up record.
class UILevelUpParam : public plat::IReference {
public:
    int CurrentExp = 0;
    int CurrentLevelNeedExp = 0;

    static UILevelUpParam* Create(int currentExp, int currentLevelNeedExp);
    void Clear() override {}
};

}  // namespace Varnel
