#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The player's unit count changed by a number.
class ChangeOurUnitNumEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ChangeOurUnitNumEventArgs");

    int OurUnitNumChangedNum = 0;

    static ChangeOurUnitNumEventArgs* Create(int ourUnitNumChangedNum, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
