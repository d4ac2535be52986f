/*
 * Moves the three parts of the dungeon title into a pooled record; they are raw values, and no
 * title text is built here.
 */
#include "GameMain/Scripts/Event/DungeonBattleLevelTitleChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

DungeonBattleLevelTitleChangeEventArgs* DungeonBattleLevelTitleChangeEventArgs::Create(
    ::Varnel::Data::LevelType currentLevelType, int currentLevel, int currentTier) {
    auto* e = plat::ReferencePool::Acquire<DungeonBattleLevelTitleChangeEventArgs>();
    e->LevelType = currentLevelType;
    e->CurrentLevel = currentLevel;
    e->CurrentTier = currentTier;
    return e;
}

}  // namespace Varnel
