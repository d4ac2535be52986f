/*
 * Hands out the main-screen reset event from the reference pool; user data is ignored.
 */
#include "GameMain/Scripts/Event/ResetMainFormEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ResetMainFormEventArgs* ResetMainFormEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<ResetMainFormEventArgs>();
}

}  // namespace Varnel
