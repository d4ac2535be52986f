/*
 * Copies the caller's free-upgrade flag into a pooled event, so both true and false can be
 * reported.
 */
#include "GameMain/Scripts/Event/BattleFormUnitFreeUpgradeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleFormUnitFreeUpgradeEventArgs* BattleFormUnitFreeUpgradeEventArgs::Create(bool canFreeUpgrade) {
    auto* e = plat::ReferencePool::Acquire<BattleFormUnitFreeUpgradeEventArgs>();
    e->CanFreeUpgrade = canFreeUpgrade;
    return e;
}

}  // namespace Varnel
