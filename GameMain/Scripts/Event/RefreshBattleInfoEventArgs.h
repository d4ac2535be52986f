/*
 * Defines an event that carries the count of defeated enemies.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The count of defeated enemies changed.
class RefreshBattleInfoEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshBattleInfoEventArgs");

    // A running total, not an increment: after 7 defeats an eighth sends 8, so a handler should
    // show the value, not add it up.
    int CurrentDefeatedEnemyCount = 0;

    static RefreshBattleInfoEventArgs* Create(int currentDefeatedEnemyCount, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RefreshBattleInfoEventArgs>();
        e->CurrentDefeatedEnemyCount = currentDefeatedEnemyCount;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
