#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/UIForm.h"

namespace plat {

// A form was opened (from a kept instance or a fresh load). Fired through the event pool, so it arrives at
// the next dispatch.
class OpenUIFormSuccessEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<OpenUIFormSuccessEventArgs>();

    plat::UIForm* Form = nullptr;
    float Duration = 0.0f;
    void* UserData = nullptr;

    static OpenUIFormSuccessEventArgs* Create(plat::UIForm* form, float duration, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace plat
