#pragma once

#include "GameMain/Scripts/Entity/AttrUpgradeType.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A unit attribute was upgraded in battle.
class BattleUnitUpgradeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleUnitUpgradeEventArgs");

    int UnitId = 0;
    ::Varnel::AttrUpgradeType AttrUpgradeType{};
    float UnitAttrValue = 0.0f;

    static BattleUnitUpgradeEventArgs* Create(int unitId, ::Varnel::AttrUpgradeType attrUpgradeType,
                                              float unitAttrValue);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
