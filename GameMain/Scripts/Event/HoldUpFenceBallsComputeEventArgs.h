#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A holding fence took balls.
class HoldUpFenceBallsComputeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.HoldUpFenceBallsComputeEventArgs");

    int CurrentFenceId = 0;
    int HoldUpBallCapacity = 0;
    int HoldUpBallNumAdded = 0;

    static HoldUpFenceBallsComputeEventArgs* Create(int currentFenceId, int capacity, int holdUpBallNumAdded);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
