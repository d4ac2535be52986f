/*
 * Defines an event without payload, so its arrival is the whole message.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The main screen opened.
class OpenMainFormSuccessEventArgs : public plat::GameEventArgs {
public:
    // The id is worked out at compile time from this string, and Id() returns the same value.
    static constexpr int EventId = ::plat::GameEventId("Varnel.OpenMainFormSuccessEventArgs");

    static OpenMainFormSuccessEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<OpenMainFormSuccessEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
