#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A starting-balls effect gave a unit a new starting-ball total.
class ChangeStartingBallsEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ChangeStartingBallsEventArgs");

    float StartingBalls = 0.0f;

    static ChangeStartingBallsEventArgs* Create(float startingBalls);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
