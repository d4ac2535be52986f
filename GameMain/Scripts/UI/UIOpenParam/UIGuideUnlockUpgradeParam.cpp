/*
 * Puts the cell to point at into a pooled record through a non-owning handle.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockUpgradeParam.h"

namespace Varnel {

UIGuideUnlockUpgradeParam* UIGuideUnlockUpgradeParam::Create(plat::Transform* secondCell) {
    auto* p = plat::ReferencePool::Acquire<UIGuideUnlockUpgradeParam>();
    p->SecondCell = secondCell;
    return p;
}

}  // namespace Varnel
