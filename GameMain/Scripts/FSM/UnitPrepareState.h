#pragma once

#include "GameMain/Scripts/FSM/UnitState.h"

namespace Varnel {

// Moves until the target is in reach.
class UnitPrepareState : public UnitState {
public:
    void OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) override;
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Varnel
