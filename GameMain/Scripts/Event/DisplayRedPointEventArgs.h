/*
 * Event record that requests a red point without saying where, as it has no field to name a place
 * or a count.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A red point is to show.
class DisplayRedPointEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.DisplayRedPointEventArgs");

    static DisplayRedPointEventArgs* Create() {
        return plat::ReferencePool::Acquire<DisplayRedPointEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
