#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The player's maximum unit count changed.
class BattleFormOurUnitMaxNumChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleFormOurUnitMaxNumChangeEventArgs");

    int OurUnitMaxNum = 0;

    static BattleFormOurUnitMaxNumChangeEventArgs* Create(int unitNumMax);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
