/*
 * Hands out the coin event from the reference pool without an amount; user data is ignored.
 */
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerCoinChangeEventArgs* PlayerCoinChangeEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<PlayerCoinChangeEventArgs>();
}

}  // namespace Varnel
