/*
 * Hands out the skip-ad ticket event from the reference pool; it carries no ticket count.
 */
#include "GameMain/Scripts/Event/PlayerTicketSkipAdChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerTicketSkipAdChangeEventArgs* PlayerTicketSkipAdChangeEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<PlayerTicketSkipAdChangeEventArgs>();
}

}  // namespace Varnel
