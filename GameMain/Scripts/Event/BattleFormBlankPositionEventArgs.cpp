/*
 * Records the two transforms that bound the free area in a pooled event, top first and bottom
 * second, and returns it.
 */
#include "GameMain/Scripts/Event/BattleFormBlankPositionEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleFormBlankPositionEventArgs* BattleFormBlankPositionEventArgs::Create(plat::Transform* topInfo,
                                                                           plat::Transform* bottomInfo) {
    auto* e = plat::ReferencePool::Acquire<BattleFormBlankPositionEventArgs>();
    e->TopInfo = topInfo;
    e->BottomInfo = bottomInfo;
    return e;
}

}  // namespace Varnel
