#pragma once

#include "platform/framework/fsm/FsmState.h"

namespace Varnel {

class EntityUnitLogicBase;

// The strike; falls back to prepare when the target leaves before the first attack event.
class UnitStrikeState : public plat::FsmState<EntityUnitLogicBase> {
public:
    void OnEnter(plat::Fsm<EntityUnitLogicBase>& fsm) override;
    void OnUpdate(plat::Fsm<EntityUnitLogicBase>& fsm, float elapseSeconds, float realElapseSeconds) override;

    EntityUnitLogicBase* owner = nullptr;
    bool isPlayed = false;
};

}  // namespace Varnel
