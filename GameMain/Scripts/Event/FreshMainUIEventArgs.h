/*
 * A pure signal: the event has no fields, and its id alone tells a receiver what happened.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The reward pop-up placed its items.
class FreshMainUIEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.FreshMainUIEventArgs");

    static FreshMainUIEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<FreshMainUIEventArgs>();
    }

    int Id() const override { return EventId; }
    // There is no state to reset between uses.
    void Clear() override {}
};

}  // namespace Varnel
