#pragma once

#include "GameMain/Scripts/FSM/UnitState.h"

namespace Varnel {

// The wind-up before a strike.
class UnitAnticipationState : public UnitState {
public:
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Varnel
