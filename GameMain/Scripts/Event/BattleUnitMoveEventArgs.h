#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The last dropped ball reached the cup.
class BattleUnitMoveEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleUnitMoveEventArgs");

    int BattleCollectedBallNum = 0;

    static BattleUnitMoveEventArgs* Create(int battleCollectedBallNum);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
