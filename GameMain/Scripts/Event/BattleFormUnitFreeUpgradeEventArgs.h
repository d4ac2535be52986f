#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A free in-battle upgrade was used.
class BattleFormUnitFreeUpgradeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleFormUnitFreeUpgradeEventArgs");

    bool CanFreeUpgrade = false;

    static BattleFormUnitFreeUpgradeEventArgs* Create(bool canFreeUpgrade);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
