/*
 * Event record that signals one enemy death without naming the enemy, so handlers can count deaths
 * but not tell from it who died.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// An enemy of a dungeon level died.
class DungeonLevelEnemyDieEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.DungeonLevelEnemyDieEventArgs");

    static DungeonLevelEnemyDieEventArgs* Create() {
        return plat::ReferencePool::Acquire<DungeonLevelEnemyDieEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
