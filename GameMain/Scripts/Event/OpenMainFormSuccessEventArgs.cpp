/*
 * Hands out the main-screen event from the reference pool; the user data argument is ignored.
 */
#include "GameMain/Scripts/Event/OpenMainFormSuccessEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

OpenMainFormSuccessEventArgs* OpenMainFormSuccessEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<OpenMainFormSuccessEventArgs>();
}

}  // namespace Varnel
