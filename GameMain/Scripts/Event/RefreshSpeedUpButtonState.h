/*
 * Defines an event without payload; the button's new state is not part of it, so a handler must
 * find that out itself.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The speed-up button is to refresh.
class RefreshSpeedUpButtonState : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshSpeedUpButtonState");

    static RefreshSpeedUpButtonState* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<RefreshSpeedUpButtonState>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
