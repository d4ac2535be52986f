/*
 * Does the same job as a plain integer counter step, but copies its two counts as BIorF values
 * into the pooled record.
 */
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs2.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ItemUIChangeEventArgs2* ItemUIChangeEventArgs2::Create(const ::Varnel::BIorF& fromGemCount,
                                                       const ::Varnel::BIorF& toGemCount, bool isFirst,
                                                       bool isLast,
                                                       ::Varnel::UIItemsFlyParam::ItemType itemType) {
    auto* e = plat::ReferencePool::Acquire<ItemUIChangeEventArgs2>();
    // The gem in the parameter names is not binding; itemType says what is being counted.
    e->FromItemCount = fromGemCount;
    e->ToItemCount = toGemCount;
    e->IsFirst = isFirst;
    e->IsLast = isLast;
    e->itemType = itemType;
    return e;
}

}  // namespace Varnel
