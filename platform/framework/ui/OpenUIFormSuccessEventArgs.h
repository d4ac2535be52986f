#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/ui/UIForm.h"

namespace plat {

// A form was opened (from a kept instance or a fresh load). Fired through the event pool, so it arrives at
// the next dispatch.
class OpenUIFormSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.OpenUIFormSuccessEventArgs");

    plat::UIForm* Form = nullptr;
    float Duration = 0.0f;
    void* UserData = nullptr;

    static OpenUIFormSuccessEventArgs* Create(plat::UIForm* form, float duration, void* userData) {
        auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
        e->Form = form;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        Form = nullptr;
        Duration = 0.0f;
        UserData = nullptr;
    }
};

}  // namespace plat
