/*
 * A bare signal from the reference pool: it holds no hero values, so a handler has to read the
 * current ones elsewhere.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Hero experience or the current hero changed.
class UpdateHeroInfoEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.UpdateHeroInfoEventArgs");

    static UpdateHeroInfoEventArgs* Create() {
        return plat::ReferencePool::Acquire<UpdateHeroInfoEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
