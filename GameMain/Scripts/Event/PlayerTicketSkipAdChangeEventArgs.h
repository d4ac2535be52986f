/*
 * Defines an event that tells of a ticket change without the new count, so a handler has to get
 * the figure elsewhere.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The skip-ad ticket count changed.
class PlayerTicketSkipAdChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerTicketSkipAdChangeEventArgs");

    static PlayerTicketSkipAdChangeEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<PlayerTicketSkipAdChangeEventArgs>();
    }

    int Id() const override { return EventId; }
    // There are no fields here to reset.
    void Clear() override {}
};

}  // namespace Varnel
