#pragma once

#include "GameMain/Scripts/FSM/UnitState.h"

namespace Varnel {

// After the strike, back to prepare.
class UnitRecoveryState : public UnitState {
public:
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Varnel
