/*
 * Hands out the event for a missing ad from the reference pool, without payload.
 */
#include "GameMain/Scripts/Event/ShowAdNotReadyEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShowAdNotReadyEventArgs* ShowAdNotReadyEventArgs::Create() {
    return plat::ReferencePool::Acquire<ShowAdNotReadyEventArgs>();
}

}  // namespace Varnel
