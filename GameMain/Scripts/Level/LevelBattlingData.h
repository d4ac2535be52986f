#pragma once

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/OrderedDictionary.h"

namespace Varnel {

class EntityUnitLogicBase;
class EntityBoomObject;

// The running battle's tables and flags that its entities read.
class LevelBattlingData {
public:
    bool inSpeedUp = false;
    // Units by serial id, in slot order.
    plat::OrderedDictionary<int, EntityUnitLogicBase*> playerUnitsDic;
    plat::OrderedDictionary<int, EntityUnitLogicBase*> enemyUnitsDic;
    plat::OrderedDictionary<int, EntityBoomObject*> bombEntityDic;
    BIorF enemyMaxHealth;
    int turnCount = 0;
};

}  // namespace Varnel
