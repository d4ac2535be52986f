/*
 * Wraps the wanted battle state in a pooled record; it only carries the request and changes no
 * state itself.
 */
#include "GameMain/Scripts/Event/ChangeBattleStateEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChangeBattleStateEventArgs* ChangeBattleStateEventArgs::Create(::Varnel::BattleState targetState,
                                                               void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<ChangeBattleStateEventArgs>();
    e->TargetState = targetState;
    return e;
}

}  // namespace Varnel
