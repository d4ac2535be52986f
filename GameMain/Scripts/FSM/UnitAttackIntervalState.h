#pragma once

#include "platform/framework/fsm/FsmState.h"

namespace Varnel {

class EntityUnitLogicBase;

// A wait between strikes (no state changes into it).
class UnitAttackIntervalState : public plat::FsmState<EntityUnitLogicBase> {
public:
    void OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) override;
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;

    EntityUnitLogicBase* owner = nullptr;
    float duration = 0.0f;
};

}  // namespace Varnel
