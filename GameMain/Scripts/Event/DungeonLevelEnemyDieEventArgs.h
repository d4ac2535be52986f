#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// An enemy of a dungeon level died.
class DungeonLevelEnemyDieEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.DungeonLevelEnemyDieEventArgs");

    static DungeonLevelEnemyDieEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
