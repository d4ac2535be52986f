#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Extra balls to add to the shown ball total.
class AddExtraBallsEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.AddExtraBallsEventArgs");

    int ExtraBallsNum = 0;

    static AddExtraBallsEventArgs* Create(int extraBallsNum);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
