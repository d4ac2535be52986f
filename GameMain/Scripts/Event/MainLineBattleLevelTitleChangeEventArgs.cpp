/*
 * Puts the main-line level for the title into a pooled record and returns it for firing.
 */
#include "GameMain/Scripts/Event/MainLineBattleLevelTitleChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

MainLineBattleLevelTitleChangeEventArgs* MainLineBattleLevelTitleChangeEventArgs::Create(int currentLevel) {
    auto* e = plat::ReferencePool::Acquire<MainLineBattleLevelTitleChangeEventArgs>();
    e->CurrentLevel = currentLevel;
    return e;
}

}  // namespace Varnel
