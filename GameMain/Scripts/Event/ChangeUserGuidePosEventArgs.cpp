/*
 * Fills and clears the pooled record that names the guide's target.
 */
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChangeUserGuidePosEventArgs* ChangeUserGuidePosEventArgs::Create(plat::Transform* itemTrans) {
    auto* e = plat::ReferencePool::Acquire<ChangeUserGuidePosEventArgs>();
    e->ItemTrans = itemTrans;
    return e;
}

// Drops the handle so that the record no longer refers to a control.
void ChangeUserGuidePosEventArgs::Clear() {
    ItemTrans.Reset();
}

}  // namespace Varnel
