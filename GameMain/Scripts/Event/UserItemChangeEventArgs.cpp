/*
 * Takes a pooled event and stores the item kind; the count itself is not carried.
 */
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

UserItemChangeEventArgs* UserItemChangeEventArgs::Create(::Varnel::Data::EnumItemType enumItemType) {
    auto* e = plat::ReferencePool::Acquire<UserItemChangeEventArgs>();
    e->enumItemType = enumItemType;
    return e;
}

}  // namespace Varnel
