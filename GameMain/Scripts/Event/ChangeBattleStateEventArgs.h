#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/Level/BattleState.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle controller is to change to TargetState.
class ChangeBattleStateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ChangeBattleStateEventArgs");

    ::Varnel::BattleState TargetState{};

    static ChangeBattleStateEventArgs* Create(::Varnel::BattleState targetState, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
