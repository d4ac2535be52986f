/*
 * Obtains a record from the pool and stores the collected ball count in it for the handlers.
 */
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleUnitMoveEventArgs* BattleUnitMoveEventArgs::Create(int battleCollectedBallNum) {
    auto* e = plat::ReferencePool::Acquire<BattleUnitMoveEventArgs>();
    e->BattleCollectedBallNum = battleCollectedBallNum;
    return e;
}

}  // namespace Varnel
