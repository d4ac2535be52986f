/*
 * Counts down a wait taken from the unit's attack speed, then changes to the strike state, or to
 * recovery as soon as the target is out of reach.
 */
#include "GameMain/Scripts/FSM/UnitAttackIntervalState.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/FSM/UnitReach.h"
#include "GameMain/Scripts/FSM/UnitRecoveryState.h"
#include "GameMain/Scripts/FSM/UnitStrikeState.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"

namespace Varnel {

void UnitAttackIntervalState::OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) {
    owner = &fsm.Owner();
    duration = owner->unitData() ? owner->unitData()->AttackSpeed() : 0.0f;
}

void UnitAttackIntervalState::OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float, float realElapseSeconds) {
    if (owner->IsPause()) return;
    owner->UpdateTargetEntity();
    if (!UnitReach::InReach(*owner)) {
        ChangeState<UnitRecoveryState>(fsm);
        return;
    }
    // Runs on real elapsed time and stands still while paused. A wait of 1.0 with updates of 0.4
    // strikes on the third.
    duration -= realElapseSeconds;
    if (duration <= 0) ChangeState<UnitStrikeState>(fsm);
}

}  // namespace Varnel
