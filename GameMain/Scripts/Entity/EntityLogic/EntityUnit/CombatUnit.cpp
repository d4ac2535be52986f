/*
 * Connects a unit to the code that changes it: damage calls go to DamagePipeline with the unit as
 * target, and effect calls go to the three tables it owns. Those tables and the pipeline reach the
 * battle through Battle(), which falls back to the shared default.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/DamagePipeline.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"

namespace Varnel {

// The tables keep references to this unit. The card table is declared first in the class, so it
// already exists when the hero skill table receives it.
CombatUnit::CombatUnit()
    : cardEffectHandlers(*this),
      heroSkillEffectHandlers(*this, cardEffectHandlers),
      equipBuffEffectHandler(*this) {}

// Expects the new total, not an increment.
void CombatUnit::UpdateRageCount(float finalRageCount) {
    if (BattlingUnit* record = GetUnitData()) record->SetRageAttackCount(finalRageCount);
}

void CombatUnit::ReceiveDamage(BIorF& damageValue, bool isHeadShot, int entityId, CombatUnit* sourceEntity) {
    DamagePipeline::ReceiveDamage(*this, damageValue, isHeadShot, entityId, sourceEntity);
}

void CombatUnit::ReceiveMeleeDamage(BIorF& damageValue, CombatUnit* sourceEntity,
                                    std::function<void()> onCompleted, bool isDotDamage) {
    DamagePipeline::ReceiveMeleeDamage(*this, damageValue, sourceEntity, std::move(onCompleted), isDotDamage);
}

void CombatUnit::ChangeBattlingEffectValue(Data::EnumCard effectType, float effectValue) {
    cardEffectHandlers.ChangeBattlingEffectValue(effectType, effectValue);
}

void CombatUnit::ChangeHeroSkillEffectValue(Data::EnumSkill effectType) {
    heroSkillEffectHandlers.ChangeHeroSkillEffectValue(effectType);
}

void CombatUnit::AddEquipQualityBuff(Data::EnumEquipQualityAttr effectType, float value1, float value2) {
    equipBuffEffectHandler.AddEquipQualityBuff(effectType, value1, value2);
}

// Callers need no null test.
CombatBattle& CombatUnit::Battle() const {
    CombatBattle* battle = GetBattle();
    return battle ? *battle : CombatBattle::Default();
}

}  // namespace Varnel
