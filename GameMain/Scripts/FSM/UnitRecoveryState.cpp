/*
 * Plays the recovery once per stay and refreshes the target in every unpaused update; the
 * Recovery2Prepare toggle, cleared as it is taken, sends the unit back to prepare.
 */
#include "GameMain/Scripts/FSM/UnitRecoveryState.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/FSM/UnitPrepareState.h"

namespace Varnel {

void UnitRecoveryState::OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float, float) {
    if (owner->IsPause()) return;
    if (!isPlayed) {
        owner->PlayRecovery();
        isPlayed = true;
    }
    owner->UpdateTargetEntity();
    if (owner->stateToggles.Recovery2Prepare) {
        owner->stateToggles.Recovery2Prepare = false;
        ChangeState<UnitPrepareState>(fsm);
    }
}

}  // namespace Varnel
