#pragma once

#include <functional>

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the battle loading screen; the action runs when it completes.
class UIBattleLoadingParam : public plat::IReference {
public:
    std::function<void()> LoadingCompleteAction;

    static UIBattleLoadingParam* Create(std::function<void()> complete);
    void Clear() override {}
};

}  // namespace Varnel
