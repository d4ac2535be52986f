/*
 * Takes an event from the reference pool and writes the id of the changed card into it.
 */
#include "GameMain/Scripts/Event/RefreshCardCellEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshCardCellEventArgs* RefreshCardCellEventArgs::Create(int cardId, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RefreshCardCellEventArgs>();
    e->CardId = cardId;
    return e;
}

}  // namespace Varnel
