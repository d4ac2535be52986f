/*
 * Hands out a pooled event that carries no data; its id alone is the message.
 */
#include "GameMain/Scripts/Event/BallLevelFenceBonusMultipEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BallLevelFenceBonusMultipEventArgs* BallLevelFenceBonusMultipEventArgs::Create() {
    return plat::ReferencePool::Acquire<BallLevelFenceBonusMultipEventArgs>();
}

}  // namespace Varnel
