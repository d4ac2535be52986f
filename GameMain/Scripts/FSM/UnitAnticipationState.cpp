/*
 * Starts the unit's anticipation once, keeps its target up to date, and moves on to the strike
 * when the unit's Anticipation2Strike toggle is set.
 */
#include "GameMain/Scripts/FSM/UnitAnticipationState.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/FSM/UnitStrikeState.h"

namespace Varnel {

void UnitAnticipationState::OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float, float) {
    if (owner->IsPause()) return;
    if (!isPlayed) {
        owner->PlayAnticipation();
        isPlayed = true;
    }
    owner->UpdateTargetEntity();
    if (owner->stateToggles.Anticipation2Strike) {
        // Cleared as it is used, or the next wind-up would end on its first update.
        owner->stateToggles.Anticipation2Strike = false;
        ChangeState<UnitStrikeState>(fsm);
    }
}

}  // namespace Varnel
