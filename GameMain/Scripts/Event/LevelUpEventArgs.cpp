/*
 * Returns a pooled level-up signal; no level is stored, and userData is ignored.
 */
#include "GameMain/Scripts/Event/LevelUpEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

LevelUpEventArgs* LevelUpEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<LevelUpEventArgs>();
}

}  // namespace Varnel
