#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A ball entity is to be hidden and forgotten.
class HideBallEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.HideBallEventArgs");

    int BallId = 0;

    static HideBallEventArgs* Create(int ballId);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
