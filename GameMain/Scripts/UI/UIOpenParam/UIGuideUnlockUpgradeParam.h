#pragma once

#include "platform/core/ReferencePool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Varnel {

// Opens the upgrade unlock guide on a cell (held weakly).
class UIGuideUnlockUpgradeParam : public plat::IReference {
public:
    plat::Handle<plat::Transform> SecondCell;

    static UIGuideUnlockUpgradeParam* Create(plat::Transform* secondCell);
    void Clear() override {}
};

}  // namespace Varnel
