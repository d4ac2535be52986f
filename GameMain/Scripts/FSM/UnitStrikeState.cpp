/*
 * Plays the strike once per stay, then leaves by one of two ways: back to prepare when the target
 * is lost before an attack event has counted, or on to recovery when the Strike2Recovery toggle is
 * set.
 */
#include "GameMain/Scripts/FSM/UnitStrikeState.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/FSM/UnitPrepareState.h"
#include "GameMain/Scripts/FSM/UnitReach.h"
#include "GameMain/Scripts/FSM/UnitRecoveryState.h"

namespace Varnel {

void UnitStrikeState::OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) {
    UnitState::OnEnter(fsm);
    // A toggle left over from a strike that was broken off would end this one in its first update.
    owner->stateToggles.Strike2Recovery = false;
}

void UnitStrikeState::OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float, float) {
    if (owner->IsPause()) return;
    if (!isPlayed) {
        owner->PlayStrike();
        isPlayed = true;
    }
    // Once atkEventCount has left zero the strike runs to its end, whatever the target does.
    if (owner->atkEventCount == 0) {
        owner->UpdateTargetEntity();
        if (!owner->targetEntity || !UnitReach::InReach(*owner)) {
            owner->StopStrike();
            owner->ResetStrikeAction();
            ChangeState<UnitPrepareState>(fsm);
            return;
        }
    }
    if (owner->stateToggles.Strike2Recovery) {
        owner->stateToggles.Strike2Recovery = false;
        ChangeState<UnitRecoveryState>(fsm);
    }
}

}  // namespace Varnel
