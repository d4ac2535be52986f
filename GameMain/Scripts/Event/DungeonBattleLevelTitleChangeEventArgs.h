/*
 * Event record that carries level type, level and tier together, so a handler can rebuild the
 * title from one event.
 */
#pragma once

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The dungeon level title changed.
class DungeonBattleLevelTitleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.DungeonBattleLevelTitleChangeEventArgs");

    ::Varnel::Data::LevelType LevelType{};
    int CurrentLevel = 0;
    int CurrentTier = 0;

    // The full type path is needed, since LevelType alone names the field inside this class. Level
    // and tier are both ints, in that order.
    static DungeonBattleLevelTitleChangeEventArgs* Create(::Varnel::Data::LevelType currentLevelType,
                                                          int currentLevel, int currentTier) {
        auto* e = plat::ReferencePool::Acquire<DungeonBattleLevelTitleChangeEventArgs>();
        e->LevelType = currentLevelType;
        e->CurrentLevel = currentLevel;
        e->CurrentTier = currentTier;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
