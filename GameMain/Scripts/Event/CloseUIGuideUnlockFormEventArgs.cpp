/*
 * Supplies the pooled close signal for the overlay; the user data pointer is not kept.
 */
#include "GameMain/Scripts/Event/CloseUIGuideUnlockFormEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

CloseUIGuideUnlockFormEventArgs* CloseUIGuideUnlockFormEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<CloseUIGuideUnlockFormEventArgs>();
}

}  // namespace Varnel
