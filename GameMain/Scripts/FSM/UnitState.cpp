/*
 * Ties the state to its unit and re-arms the play-once flag at each entry.
 */
#include "GameMain/Scripts/FSM/UnitState.h"

#include "platform/framework/fsm/Fsm.h"

namespace Varnel {

void UnitState::OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) {
    owner = &fsm.Owner();
    isPlayed = false;
}

}  // namespace Varnel
