/*
 * Supplies pooled boss-level records through two overloads.
 */
#include "GameMain/Scripts/Event/BossLevelStateEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BossLevelStateEventArgs* BossLevelStateEventArgs::Create(bool isBegin, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BossLevelStateEventArgs>();
    e->IsBegin = isBegin;
    return e;
}

// Writes no field, so use the other overload when handlers read IsBegin.
BossLevelStateEventArgs* BossLevelStateEventArgs::Create() {
    return plat::ReferencePool::Acquire<BossLevelStateEventArgs>();
}

}  // namespace Varnel
