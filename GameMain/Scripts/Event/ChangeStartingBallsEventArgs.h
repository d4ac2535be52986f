#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A starting-balls effect gave a unit a new starting-ball total.
class ChangeStartingBallsEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChangeStartingBallsEventArgs");

    float StartingBalls = 0.0f;

    static ChangeStartingBallsEventArgs* Create(float startingBalls) {
        auto* e = plat::ReferencePool::Acquire<ChangeStartingBallsEventArgs>();
        e->StartingBalls = startingBalls;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
