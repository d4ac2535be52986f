/*
 * Declares the data a floating combat text is shown with: its amount, its source and the flags
 * that describe the hit. The two Create overloads fill it, one from a text type and one from
 * flags.
 */
#pragma once

#include <map>
#include <string>

#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "GameMain/Scripts/Entity/EnumAttackTextType.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

// Forward declarations are enough here, since the record holds only pointers to these types.
class EntityDataUnit;
class EntityLogicEx;
class LevelControl;

// Show-record of one floating combat text.
class EntityDataAttackText : public EntityData {
public:
    int EntityId = 0;
    BIorF Damage;
    plat::Vector2 TargetPosition;
    // Create copies LevelControl and IsEnemy out of this unit, so later changes to the unit do not
    // reach the record.
    EntityDataUnit* SourceUnitData = nullptr;
    int SourceEntityId = 0;
    int TargetEntityId = 0;
    EntityLogicEx* SourceEntity = nullptr;
    EntityLogicEx* TargetEntity = nullptr;
    // The type is qualified because the member has the same name and hides it inside the class;
    // the same goes for EnumAttackTextType.
    Varnel::LevelControl* LevelControl = nullptr;
    bool IsCritical = false;
    bool IsEnemy = false;
    bool IsMiss = false;
    bool IsMultiAttack = false;
    bool IsHeal = false;
    bool IsReload = false;
    Varnel::EnumAttackTextType EnumAttackTextType = Varnel::EnumAttackTextType::Normal;

    static EntityDataAttackText* Create(int entityId, plat::Vector2 startPos, BIorF damageValue,
                                        EntityDataUnit* sourceUnitData, Varnel::EnumAttackTextType type);
    static EntityDataAttackText* Create(int entityId, plat::Vector2 startPos, EntityDataUnit* sourceUnitData,
                                        BIorF damageValue, bool isCrit, bool isMiss, bool isMultiAttack,
                                        bool isHeal, bool isReload);

    static const std::map<EnumEntity, std::string>& AttackText2EntityLogic();
};

}  // namespace Varnel
