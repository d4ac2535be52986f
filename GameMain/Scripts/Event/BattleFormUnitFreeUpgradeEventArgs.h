/*
 * Carries a free-upgrade flag in a pooled event; listeners need to read the flag, as the event can
 * arrive with either value.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A free in-battle upgrade was used.
class BattleFormUnitFreeUpgradeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleFormUnitFreeUpgradeEventArgs");

    bool CanFreeUpgrade = false;

    static BattleFormUnitFreeUpgradeEventArgs* Create(bool canFreeUpgrade) {
        auto* e = plat::ReferencePool::Acquire<BattleFormUnitFreeUpgradeEventArgs>();
        // Set on each call because Clear leaves the earlier flag in place.
        e->CanFreeUpgrade = canFreeUpgrade;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
