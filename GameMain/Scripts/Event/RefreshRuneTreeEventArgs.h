/*
 * Defines an event without payload: it names no rune, so it concerns the tree as a whole.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The rune tree is to refresh.
class RefreshRuneTreeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshRuneTreeEventArgs");

    static RefreshRuneTreeEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<RefreshRuneTreeEventArgs>();
    }

    int Id() const override { return EventId; }
    // There is nothing to reset between uses.
    void Clear() override {}
};

}  // namespace Varnel
