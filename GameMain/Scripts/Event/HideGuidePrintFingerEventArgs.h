/*
 * Asks for the finger to be hidden; with no fields to carry, the event's type is the whole
 * message.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The pointing finger is to hide.
class HideGuidePrintFingerEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.HideGuidePrintFingerEventArgs");

    static HideGuidePrintFingerEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<HideGuidePrintFingerEventArgs>();
    }

    int Id() const override { return EventId; }
    // Empty because the class adds no state.
    void Clear() override {}
};

}  // namespace Varnel
