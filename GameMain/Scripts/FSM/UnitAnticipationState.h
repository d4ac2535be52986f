#pragma once

#include "platform/framework/fsm/FsmState.h"

namespace Varnel {

class EntityUnitLogicBase;

// The wind-up before a strike.
class UnitAnticipationState : public plat::FsmState<EntityUnitLogicBase> {
public:
    void OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) override;
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;

    EntityUnitLogicBase* owner = nullptr;
    bool isPlayed = false;
};

}  // namespace Varnel
