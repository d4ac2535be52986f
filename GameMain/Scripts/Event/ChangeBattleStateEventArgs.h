/*
 * Event record that asks for a battle state, whereas BattleStateChangedEventArgs reports a change
 * with both its states.
 */
#pragma once

#include "GameMain/Scripts/Level/BattleState.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle controller is to change to TargetState.
class ChangeBattleStateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChangeBattleStateEventArgs");

    ::Varnel::BattleState TargetState{};

    // Target states are not checked against the current one here, so asking for the same state
    // twice gives two ordinary records.
    static ChangeBattleStateEventArgs* Create(::Varnel::BattleState targetState,
                                              void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<ChangeBattleStateEventArgs>();
        e->TargetState = targetState;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
