/*
 * Takes a pooled record and sets its unlock number; whatever is passed as user data is not stored.
 */
#include "GameMain/Scripts/Event/BattlingFormUnlockNewUnitEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattlingFormUnlockNewUnitEventArgs* BattlingFormUnlockNewUnitEventArgs::Create(int unlockNum,
                                                                               void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattlingFormUnlockNewUnitEventArgs>();
    e->UnlockNum = unlockNum;
    return e;
}

}  // namespace Varnel
