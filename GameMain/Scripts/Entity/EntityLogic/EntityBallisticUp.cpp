/*
 * Applies a hit to its target as soon as it is shown, while its own effect plays independently.
 * OnShow resolves target and source from their ids and then calls TargetReceiveDamage, which
 * relies on both being set. OnHit reports the end of the effect, not the moment of damage. OnHide
 * clears the subscribers and unit pointers for the next use.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticUp.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBallisticUp);

void EntityBallisticUp::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    bodySpine = SpineUtility::Find(transform(), "body");
    pausedSpine = bodySpine;
}

void EntityBallisticUp::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    entityDataBallisticUp = dynamic_cast<EntityDataBallisticUp*>(m_EntityData);
    if (!entityDataBallisticUp) {
        plat::Log::Error("Entity object '{}' entity data invaild.", Id());
        return;
    }
    LevelControl* control = entityDataBallisticUp->LevelControl;
    speedUpRate = control && control->battlingData().inSpeedUp ? 2.0f : 1.0f;
    if (bodySpine) {
        bodySpine->gameObject()->SetActive(true);
        // The completion turns the body off before it raises OnHit, so subscribers find the visual
        // already gone. The entity itself is not hidden here.
        const bool played = SpineUtility::Play(bodySpine, "effect", false, [this] {
                                bodySpine->gameObject()->SetActive(false);
                                OnHit.Raise();
                            }) != nullptr;
        if (!played) OnHit.Raise();
    }
    targetEntity = control ? control->GetUnit(entityDataBallisticUp->TargetEntityId) : nullptr;
    sourceEntity = control ? control->GetUnit(entityDataBallisticUp->SourceEntityId) : nullptr;
    transform()->SetLocalPosition(entityDataBallisticUp->Position);
    TargetReceiveDamage();
}

void EntityBallisticUp::TargetReceiveDamage() {
    // A target that is gone or not available takes no damage and shows no reaction, but the shot's
    // own effect still runs.
    if (!targetEntity || !targetEntity->Available()) return;
    BIorF damage(entityDataBallisticUp->FinalAttack);
    targetEntity->PlayHitAnim();
    SpineUtility::PlayEffectOnce(targetEntity->hitSpine);
    // The controller hooks its completion on OnHit after the show, so nothing waits on this hit.
    targetEntity->ReceiveMeleeDamage(damage, sourceEntity, nullptr, false);
}

void EntityBallisticUp::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    // Subscribers belong to one show; kept, they would be called again when a reused instance
    // finishes its effect.
    OnHit.Clear();
    entityDataBallisticUp = nullptr;
    targetEntity = sourceEntity = nullptr;
}

}  // namespace Varnel
