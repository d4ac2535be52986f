#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A new unit was unlocked on the battle display.
class BattlingFormUnlockNewUnitEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattlingFormUnlockNewUnitEventArgs");

    int UnlockNum = 0;

    static BattlingFormUnlockNewUnitEventArgs* Create(int unlockNum, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
