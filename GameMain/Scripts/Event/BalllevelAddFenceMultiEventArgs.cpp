/*
 * Points a pooled event at the caller's fence list; the list is not copied, so later changes to it
 * show through.
 */
#include "GameMain/Scripts/Event/BalllevelAddFenceMultiEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BalllevelAddFenceMultiEventArgs* BalllevelAddFenceMultiEventArgs::Create(
    std::vector<::Varnel::EntityFence*>* fencePosList) {
    auto* e = plat::ReferencePool::Acquire<BalllevelAddFenceMultiEventArgs>();
    e->FenceList = fencePosList;
    return e;
}

}  // namespace Varnel
