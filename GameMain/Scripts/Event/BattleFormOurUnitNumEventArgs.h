#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The player's unit count changed.
class BattleFormOurUnitNumEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleFormOurUnitNumEventArgs");

    int OurUnitNum = 0;

    static BattleFormOurUnitNumEventArgs* Create(int ourUnitNum);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
