/*
 * Packs one unit's attribute upgrade into a pooled record: which unit, which attribute and the
 * value, all set before the record is returned.
 */
#include "GameMain/Scripts/Event/BattleUnitUpgradeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleUnitUpgradeEventArgs* BattleUnitUpgradeEventArgs::Create(int unitId,
                                                               ::Varnel::AttrUpgradeType attrUpgradeType,
                                                               float unitAttrValue) {
    auto* e = plat::ReferencePool::Acquire<BattleUnitUpgradeEventArgs>();
    e->UnitId = unitId;
    e->AttrUpgradeType = attrUpgradeType;
    e->UnitAttrValue = unitAttrValue;
    return e;
}

}  // namespace Varnel
