/*
 * Takes an event from the reference pool and writes the index of the chosen shop tab into it.
 */
#include "GameMain/Scripts/Event/ShopFormTogglesEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShopFormTogglesEventArgs* ShopFormTogglesEventArgs::Create(int index, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<ShopFormTogglesEventArgs>();
    e->index = index;
    return e;
}

}  // namespace Varnel
