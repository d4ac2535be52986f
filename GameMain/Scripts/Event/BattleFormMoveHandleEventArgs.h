#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The level just finished; the progress handle moves on.
class BattleFormMoveHandleEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleFormMoveHandleEventArgs");

    int CurrentLevelId = 0;

    static BattleFormMoveHandleEventArgs* Create(int currentLevelId);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
