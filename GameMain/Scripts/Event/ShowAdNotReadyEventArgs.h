/*
 * Defines an event without payload: it gives no reason why an ad was missing and does not name the
 * ad.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// No ad was ready.
class ShowAdNotReadyEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShowAdNotReadyEventArgs");

    static ShowAdNotReadyEventArgs* Create() {
        return plat::ReferencePool::Acquire<ShowAdNotReadyEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
