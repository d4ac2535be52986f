#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A ball entity is to be hidden and forgotten.
class HideBallEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.HideBallEventArgs");

    int BallId = 0;

    static HideBallEventArgs* Create(int ballId) {
        auto* e = plat::ReferencePool::Acquire<HideBallEventArgs>();
        e->BallId = ballId;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { BallId = 0; }
};

}  // namespace Varnel
