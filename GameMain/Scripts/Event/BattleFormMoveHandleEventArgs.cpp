/*
 * Tags a pooled event with the given level id, unchanged, and returns it to the caller.
 */
#include "GameMain/Scripts/Event/BattleFormMoveHandleEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleFormMoveHandleEventArgs* BattleFormMoveHandleEventArgs::Create(int currentLevelId) {
    auto* e = plat::ReferencePool::Acquire<BattleFormMoveHandleEventArgs>();
    e->CurrentLevelId = currentLevelId;
    return e;
}

}  // namespace Varnel
