/*
 * Builds the show-records of floating combat texts. Both Create overloads go through Take, which
 * acquires a pooled record and fills the shared part; one then adds a text type, the other the
 * five outcome flags. The overloads also take the damage and the source unit in opposite order.
 */
#include "GameMain/Scripts/Entity/EntityData/EntityDataAttackText.h"

#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"

namespace Varnel {

namespace {
EntityDataAttackText* Take(int entityId, plat::Vector2 startPos, BIorF damageValue, EntityDataUnit* source) {
    auto* d = plat::ReferencePool::Acquire<EntityDataAttackText>();
    d->EntityId = entityId;
    d->Position = {startPos.x, startPos.y, 0.0f};
    d->SourceUnitData = source;
    // A text may have no source unit: the level control is then null and IsEnemy false.
    d->LevelControl = source ? source->LevelControl : nullptr;
    // Describes the side of the source unit, not of the one that was hit.
    d->IsEnemy = source && source->IsEnemy;
    d->Damage = damageValue;
    return d;
}
}  // namespace

EntityDataAttackText* EntityDataAttackText::Create(int entityId, plat::Vector2 startPos, BIorF damageValue,
                                                   EntityDataUnit* sourceUnitData,
                                                   Varnel::EnumAttackTextType type) {
    EntityDataAttackText* d = Take(entityId, startPos, damageValue, sourceUnitData);
    d->EnumAttackTextType = type;
    return d;
}

EntityDataAttackText* EntityDataAttackText::Create(int entityId, plat::Vector2 startPos,
                                                   EntityDataUnit* sourceUnitData, BIorF damageValue,
                                                   bool isCrit, bool isMiss, bool isMultiAttack, bool isHeal,
                                                   bool isReload) {
    EntityDataAttackText* d = Take(entityId, startPos, damageValue, sourceUnitData);
    d->IsCritical = isCrit;
    d->IsMiss = isMiss;
    d->IsMultiAttack = isMultiAttack;
    d->IsHeal = isHeal;
    d->IsReload = isReload;
    return d;
}

const std::map<EnumEntity, std::string>& EntityDataAttackText::AttackText2EntityLogic() {
    // Maps the entity id to the class name of its logic, as text; the table is built on the first
    // call and shared afterwards.
    static const std::map<EnumEntity, std::string> table{{EnumEntity::AttackText, "Varnel.EntityAttackText"}};
    return table;
}

}  // namespace Varnel
