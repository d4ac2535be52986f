#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Ball entities are to be shown at the scene origin.
class SpawnBallInBeginEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.SpawnBallInBeginEventArgs");

    int BallNum = 0;

    static SpawnBallInBeginEventArgs* Create(int ballNum);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
