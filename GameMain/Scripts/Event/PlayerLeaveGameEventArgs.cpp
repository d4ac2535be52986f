/*
 * Hands out the leave-game event from the reference pool; it carries no payload.
 */
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerLeaveGameEventArgs* PlayerLeaveGameEventArgs::Create() {
    return plat::ReferencePool::Acquire<PlayerLeaveGameEventArgs>();
}

}  // namespace Varnel
