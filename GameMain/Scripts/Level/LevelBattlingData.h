#pragma once

#include <vector>

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

class EntityUnitLogicBase;
class EntityBoomObject;

// The running battle's tables and flags (the dropped balls and the board queue live in its ball phase).
class LevelBattlingData {
public:
    bool inSpeedUp = false;
    // Units by serial id, in slot order.
    plat::OrderedDictionary<int, EntityUnitLogicBase*> playerUnitsDic;
    plat::OrderedDictionary<int, EntityUnitLogicBase*> enemyUnitsDic;
    plat::OrderedDictionary<int, EntityBoomObject*> bombEntityDic;
    // Where each player unit walks to, in mapping order.
    plat::OrderedDictionary<EntityUnitLogicBase*, plat::Vector2> playerPetPosMapping;
    std::vector<int> playerUnitIds;
    std::vector<int> enemyUnitIds;
    bool isPlayerTurn = false;
    int currentEnemyUnitIndex = 0;
    int currentPlayerUnitIndex = 0;
    bool isAllTurnOver = false;
    int currentDefeatEnemyCount = 0;
    bool isWin = false;
    int enemyMeleeCount = 0;
    int meleeAttackOrder = 0;
    bool isAddBonusMultiplier = false;
    BIorF enemyMaxHealth;
    int turnCount = 0;
    plat::Vector3 playerDeadPos;
    std::vector<int> petSkillIdList{404, 405, 406};
    int selectCardCount = 0;
};

}  // namespace Varnel
