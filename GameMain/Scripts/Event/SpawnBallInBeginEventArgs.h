#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Ball entities are to be shown at the scene origin.
class SpawnBallInBeginEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.SpawnBallInBeginEventArgs");

    int BallNum = 0;

    static SpawnBallInBeginEventArgs* Create(int ballNum) {
        auto* e = plat::ReferencePool::Acquire<SpawnBallInBeginEventArgs>();
        e->BallNum = ballNum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
