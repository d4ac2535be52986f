#pragma once

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The dungeon level title changed.
class DungeonBattleLevelTitleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.DungeonBattleLevelTitleChangeEventArgs");

    ::Varnel::Data::LevelType LevelType{};
    int CurrentLevel = 0;
    int CurrentTier = 0;

    static DungeonBattleLevelTitleChangeEventArgs* Create(::Varnel::Data::LevelType currentLevelType,
                                                          int currentLevel, int currentTier);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
