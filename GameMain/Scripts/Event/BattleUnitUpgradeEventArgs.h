/*
 * Event record that reports one attribute of one unit, so several upgraded attributes need several
 * records.
 */
#pragma once

#include "GameMain/Scripts/Entity/AttrUpgradeType.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A unit attribute was upgraded in battle.
class BattleUnitUpgradeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleUnitUpgradeEventArgs");

    int UnitId = 0;
    ::Varnel::AttrUpgradeType AttrUpgradeType{};
    float UnitAttrValue = 0.0f;

    // The enum is written with its full path because inside this class the plain name
    // AttrUpgradeType means the field, not the type.
    static BattleUnitUpgradeEventArgs* Create(int unitId, ::Varnel::AttrUpgradeType attrUpgradeType,
                                              float unitAttrValue) {
        auto* e = plat::ReferencePool::Acquire<BattleUnitUpgradeEventArgs>();
        e->UnitId = unitId;
        e->AttrUpgradeType = attrUpgradeType;
        e->UnitAttrValue = unitAttrValue;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
