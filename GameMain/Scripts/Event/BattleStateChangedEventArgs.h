/*
 * Event record that describes a finished transition as a pair of states, so a handler can react to
 * what was left as well as to what was entered.
 */
#pragma once

#include "GameMain/Scripts/Level/BattleState.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle controller changed its state.
class BattleStateChangedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleStateChangedEventArgs");

    ::Varnel::BattleState StateBeforeChange{};
    ::Varnel::BattleState StateAfterChange{};

    static BattleStateChangedEventArgs* Create(::Varnel::BattleState beforeState,
                                               ::Varnel::BattleState afterState,
                                               void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattleStateChangedEventArgs>();
        e->StateBeforeChange = beforeState;
        e->StateAfterChange = afterState;
        return e;
    }

    int Id() const override { return EventId; }
    // Both states survive a Clear, and Create replaces them together, so a pair never mixes two
    // transitions.
    void Clear() override {}
};

}  // namespace Varnel
