/*
 * Event record that works as a bare signal: it says that the level changed but not to which one,
 * so handlers must look that up.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The level changed.
class ChangeLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChangeLevelEventArgs");

    static ChangeLevelEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<ChangeLevelEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
