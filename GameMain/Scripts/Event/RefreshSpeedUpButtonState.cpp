/*
 * Hands out the speed-up button event from the reference pool; user data is ignored.
 */
#include "GameMain/Scripts/Event/RefreshSpeedUpButtonState.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshSpeedUpButtonState* RefreshSpeedUpButtonState::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<RefreshSpeedUpButtonState>();
}

}  // namespace Varnel
