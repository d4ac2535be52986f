/*
 * Hands out the rune tree event from the reference pool; user data is ignored.
 */
#include "GameMain/Scripts/Event/RefreshRuneTreeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshRuneTreeEventArgs* RefreshRuneTreeEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<RefreshRuneTreeEventArgs>();
}

}  // namespace Varnel
