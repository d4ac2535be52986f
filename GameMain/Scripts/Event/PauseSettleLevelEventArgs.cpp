/*
 * Hands out the pause event from the reference pool; the user data argument is ignored.
 */
#include "GameMain/Scripts/Event/PauseSettleLevelEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PauseSettleLevelEventArgs* PauseSettleLevelEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<PauseSettleLevelEventArgs>();
}

}  // namespace Varnel
