/*
 * Hands an opened form and its load duration to handlers through a pooled event object.
 */
#include "platform/framework/OpenUIFormSuccessEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

OpenUIFormSuccessEventArgs* OpenUIFormSuccessEventArgs::Create(plat::UIForm* form, float duration,
                                                               void* userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->Form = form;
    e->Duration = duration;
    e->UserData = userData;
    return e;
}

// Drops the form pointer without closing or freeing the form.
void OpenUIFormSuccessEventArgs::Clear() {
    Form = nullptr;
    Duration = 0.0f;
    UserData = nullptr;
}

}  // namespace plat
