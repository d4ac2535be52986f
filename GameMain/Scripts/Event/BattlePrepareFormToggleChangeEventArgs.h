/*
 * Signals through its id alone, so listeners get no details with it.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle-prepare screen opened.
class BattlePrepareFormToggleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattlePrepareFormToggleChangeEventArgs");

    static BattlePrepareFormToggleChangeEventArgs* Create() {
        return plat::ReferencePool::Acquire<BattlePrepareFormToggleChangeEventArgs>();
    }

    int Id() const override { return EventId; }
    // There are no fields of its own to reset before the object is used again.
    void Clear() override {}
};

}  // namespace Varnel
