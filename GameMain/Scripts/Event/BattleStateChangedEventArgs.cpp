/*
 * Turns a state transition into a pooled event record.
 */
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Both states have the same type, so swapped arguments would still compile; the old state comes
// first.
BattleStateChangedEventArgs* BattleStateChangedEventArgs::Create(::Varnel::BattleState beforeState,
                                                                 ::Varnel::BattleState afterState,
                                                                 void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattleStateChangedEventArgs>();
    e->StateBeforeChange = beforeState;
    e->StateAfterChange = afterState;
    return e;
}

}  // namespace Varnel
