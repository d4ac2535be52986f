/*
 * Takes a pooled event and records which screen opened; the user data argument is not stored.
 */
#include "GameMain/Scripts/Event/UIFormOpenedEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

UIFormOpenedEventArgs* UIFormOpenedEventArgs::Create(::Varnel::EnumUIForm openedForm, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<UIFormOpenedEventArgs>();
    e->OpenedUIForm = openedForm;
    return e;
}

}  // namespace Varnel
