#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/Level/BattleState.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle controller changed its state.
class BattleStateChangedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleStateChangedEventArgs");

    ::Varnel::BattleState StateBeforeChange{};
    ::Varnel::BattleState StateAfterChange{};

    static BattleStateChangedEventArgs* Create(::Varnel::BattleState beforeState,
                                               ::Varnel::BattleState afterState, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
