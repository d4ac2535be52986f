/*
 * Signals a kill without saying which unit died, so a receiver can only count or react.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// An enemy unit was killed.
class KillEnemyUnitEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.KillEnemyUnitEventArgs");

    static KillEnemyUnitEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<KillEnemyUnitEventArgs>();
    }

    int Id() const override { return EventId; }
    // The event holds nothing that needs resetting.
    void Clear() override {}
};

}  // namespace Varnel
