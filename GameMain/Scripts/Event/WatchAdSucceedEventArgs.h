/*
 * A signal without data from the reference pool; a handler cannot tell from it which ad was
 * watched.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

// A rewarded ad reported success.
class WatchAdSucceedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("WatchAdSucceedEventArgs");

    static WatchAdSucceedEventArgs* Create() {
        return plat::ReferencePool::Acquire<WatchAdSucceedEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};
