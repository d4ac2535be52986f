/*
 * Delivers a falling attack in one of two ways, chosen by the type of the source unit. For an
 * EntityUnitWoodie the animation plays first and its end damages every listed enemy; for other
 * sources the single target is damaged at once and the animation follows. Both ways end in Land,
 * which raises OnHit and then hides the entity. OnShow resolves the units and the attack value
 * before it calls FallDown, which relies on them.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityFallDown.h"

#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWoodie.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityFallDown);

namespace {
// These skill ids serve only to look up the hit sounds; the damage comes from the record's
// FinalAttack.
constexpr int kRainOfArrows = 106;
constexpr int kFireBlade = 504;
}  // namespace

void EntityFallDown::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    bodySpine = SpineUtility::Find(transform(), "body");
    hitSpine = SpineUtility::Find(transform(), "hitSpine");
    dataSkill = Data::DataBase::GetModule<Data::DataSkill>();
    pausedSpine = bodySpine;
}

void EntityFallDown::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataFallDown = dynamic_cast<Varnel::EntityDataFallDown*>(m_EntityData);
    if (!EntityDataFallDown) {
        plat::Log::Error("Entity Boom object '{}' entity data invaild.", Id());
        return;
    }
    LevelControl* control = EntityDataFallDown->LevelControl;
    // Units are looked up by id at show time, and either may be null if there is no controller.
    targetUnit = control ? control->GetUnit(EntityDataFallDown->TargetEntityId) : nullptr;
    sourceUnit = control ? control->GetUnit(EntityDataFallDown->SourceEntityId) : nullptr;
    attack = BIorF(EntityDataFallDown->FinalAttack);
    // The sped-up rate is 2.0 here, not the 1.5 that EntityDormantEffect uses.
    speedUpRate = control && control->battlingData().inSpeedUp ? 2.0f : 1.0f;
    SpineUtility::SetTimeScale(bodySpine, speedUpRate);
    FallDown();
}

void EntityFallDown::FallDown() {
    LevelControl* control = EntityDataFallDown->LevelControl;
    // A null source also fails this cast and takes the single-target path.
    if (dynamic_cast<EntityUnitWoodie*>(sourceUnit)) {
        if (hitSpine) hitSpine->gameObject()->SetActive(true);
        auto landed = [this, control] {
            if (hitSpine) hitSpine->gameObject()->SetActive(false);
            if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillHitSfx(kRainOfArrows));
            // Enemies are copied to a list first, so damage that changes the dictionary cannot
            // disturb the loop that deals it.
            std::vector<EntityUnitLogicBase*> enemies;
            if (control) {
                for (auto& [id, unit] : control->battlingData().enemyUnitsDic) {
                    if (unit) enemies.push_back(unit);
                }
            }
            for (EntityUnitLogicBase* enemy : enemies) {
                enemy->PlayHitAnim();
                enemy->ReceiveMeleeDamage(attack, sourceUnit, nullptr, false);
            }
            Land();
        };
        // If Play returns false, the landing runs at once, so the damage, OnHit and the hide still
        // happen.
        if (!SpineUtility::Play(bodySpine, "attack", false, landed)) landed();
        return;
    }
    if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillHitSfx(kFireBlade));
    // Only the damage depends on the target: if it is gone or unavailable, the sound, animation
    // and landing still run.
    if (targetUnit && targetUnit->Available()) {
        targetUnit->PlayHitAnim();
        targetUnit->ReceiveMeleeDamage(attack, sourceUnit, nullptr, false);
    }
    if (!SpineUtility::Play(bodySpine, "attack", false, [this] { Land(); })) Land();
}

void EntityFallDown::Land() {
    // The hit is reported before the hide here.
    OnHit.Raise();
    if (EntityDataFallDown && EntityDataFallDown->LevelControl)
        EntityDataFallDown->LevelControl->HideEntity(Id());
}

void EntityFallDown::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    // Listeners last for one show only, which is why Land has to raise OnHit before it asks for
    // the hide.
    OnHit.Clear();
    EntityDataFallDown = nullptr;
    targetUnit = sourceUnit = nullptr;
}

}  // namespace Varnel
