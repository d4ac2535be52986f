/*
 * Hands out the gem shortage event from the reference pool; it carries no missing amount.
 */
#include "GameMain/Scripts/Event/PlayerGemsShortageEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerGemsShortageEventArgs* PlayerGemsShortageEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<PlayerGemsShortageEventArgs>();
}

}  // namespace Varnel
