#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A ball board started with the bonus multiplier on.
class BallLevelFenceBonusMultipEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BallLevelFenceBonusMultipEventArgs");

    static BallLevelFenceBonusMultipEventArgs* Create() {
        return plat::ReferencePool::Acquire<BallLevelFenceBonusMultipEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
