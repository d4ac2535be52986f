#pragma once

#include "GameMain/Scripts/FSM/UnitState.h"

namespace Varnel {

// The strike; falls back to prepare when the target leaves before the first attack event.
class UnitStrikeState : public UnitState {
public:
    void OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) override;
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Varnel
