#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A fence's multiplier rose.
class IncreaseFenceMultipliterEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.IncreaseFenceMultipliterEventArgs");

    int CurrentFenceId = 0;
    int MultiplierAdded = 0;

    static IncreaseFenceMultipliterEventArgs* Create(int currentFenceId, int multiplierAdded);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
