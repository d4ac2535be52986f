/*
 * Hands out a pooled record with no payload, ignoring the user data.
 */
#include "GameMain/Scripts/Event/ChangeLevelEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChangeLevelEventArgs* ChangeLevelEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<ChangeLevelEventArgs>();
}

}  // namespace Varnel
