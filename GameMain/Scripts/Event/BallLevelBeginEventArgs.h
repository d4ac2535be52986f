#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The last board ball was spawned (true) or the battle was left (false).
class BallLevelBeginEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BallLevelBeginEventArgs");

    bool IsBallLevelBegin = false;

    static BallLevelBeginEventArgs* Create(bool isBallLevelBegin) {
        auto* e = plat::ReferencePool::Acquire<BallLevelBeginEventArgs>();
        e->IsBallLevelBegin = isBallLevelBegin;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { IsBallLevelBegin = false; }
};

}  // namespace Varnel
