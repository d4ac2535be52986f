/*
 * Builds the pooled record for one step of an item counter, with its old and new count and its
 * place in the sequence.
 */
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ItemUIChangeEventArgs* ItemUIChangeEventArgs::Create(std::int64_t fromGemCount, std::int64_t toGemCount,
                                                     bool isFirst, bool isLast,
                                                     ::Varnel::UIItemsFlyParam::ItemType itemType) {
    auto* e = plat::ReferencePool::Acquire<ItemUIChangeEventArgs>();
    // Despite the parameter's name, the count belongs to whichever item itemType names.
    e->FromItemCount = fromGemCount;
    e->ToItemCount = toGemCount;
    e->IsFirst = isFirst;
    e->IsLast = isLast;
    e->itemType = itemType;
    return e;
}

}  // namespace Varnel
