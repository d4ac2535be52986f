/*
 * Plays the unit's move once and refreshes its target each update until one is in reach, then
 * changes to anticipation.
 */
#include "GameMain/Scripts/FSM/UnitPrepareState.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/FSM/UnitAnticipationState.h"
#include "GameMain/Scripts/FSM/UnitReach.h"

namespace Varnel {

void UnitPrepareState::OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) {
    UnitState::OnEnter(fsm);
    owner->atkEventCount = 0;
}

void UnitPrepareState::OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float, float) {
    if (owner->IsPause()) return;
    owner->UpdateTargetEntity();
    // Tested before the move is played, so a unit that already has a target in reach winds up
    // without moving.
    if (owner->targetEntity && UnitReach::InReach(*owner)) {
        ChangeState<UnitAnticipationState>(fsm);
        return;
    }
    if (!isPlayed) {
        owner->PlayMove();
        isPlayed = true;
    }
}

}  // namespace Varnel
