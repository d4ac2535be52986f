#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A ball board started with the bonus multiplier on.
class BallLevelFenceBonusMultipEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BallLevelFenceBonusMultipEventArgs");

    static BallLevelFenceBonusMultipEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
