#pragma once

#include "platform/framework/fsm/FsmState.h"

namespace Varnel {

class EntityUnitLogicBase;

// What the attack states share: the unit they run on, and whether this stay has played its animation.
class UnitState : public plat::FsmState<EntityUnitLogicBase> {
public:
    void OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) override;

    EntityUnitLogicBase* owner = nullptr;
    bool isPlayed = false;
};

}  // namespace Varnel
