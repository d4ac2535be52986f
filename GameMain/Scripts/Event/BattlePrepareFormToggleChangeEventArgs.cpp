/*
 * Hands out a pooled event with no data to fill in; its type is the message.
 */
#include "GameMain/Scripts/Event/BattlePrepareFormToggleChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattlePrepareFormToggleChangeEventArgs* BattlePrepareFormToggleChangeEventArgs::Create() {
    return plat::ReferencePool::Acquire<BattlePrepareFormToggleChangeEventArgs>();
}

}  // namespace Varnel
