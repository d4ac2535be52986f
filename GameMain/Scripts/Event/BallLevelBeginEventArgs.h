#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The last board ball was spawned (true) or the battle was left (false).
class BallLevelBeginEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BallLevelBeginEventArgs");

    bool IsBallLevelBegin = false;

    static BallLevelBeginEventArgs* Create(bool isBallLevelBegin);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
