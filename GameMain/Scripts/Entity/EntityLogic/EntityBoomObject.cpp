/*
 * Throws a bomb along an arc and resolves its explosion where it lands. OnShow looks up thrower
 * and target and starts BombMove, whose completion picks the explosion by the thrower's type: a
 * splash for EntityUnitSunna, a hit on one target for EntityUnitRanged. Damage is dealt at
 * landing, while the explosion effect goes on and hides the entity when it ends. PlayBoomAnim is a
 * separate entry that damages every unit in the enemy dictionary. OnHide takes the bomb out of the
 * level's bomb dictionary and clears what the show has set.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"

#include <algorithm>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Definition/GameLayers.h"
#include "GameMain/Scripts/Entity/EntityLogic/AimUtility.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBoomObject);

void EntityBoomObject::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    rb = GetComponent<plat::Rigidbody2D>();
    startPoint = transform()->Find("body/start_point");
    endPoint = transform()->Find("body/end_point");
    bodySpine = SpineUtility::Find(transform(), "body");
    boomSpine = SpineUtility::Find(transform(), "hitSpine");
    pausedSpine = bodySpine;
}

plat::Transform* EntityBoomObject::boomTransform() const {
    return boomSpine ? boomSpine->transform() : nullptr;
}

// Goes by id through the level each time, so the answer reflects the units present now and can be
// null.
EntityUnitLogicBase* EntityBoomObject::GetSourceEntity() const {
    LevelControl* control = EntityDataBoomUnit ? EntityDataBoomUnit->LevelControl : nullptr;
    return control ? control->GetUnit(EntityDataBoomUnit->SourceEntityId) : nullptr;
}

void EntityBoomObject::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataBoomUnit = dynamic_cast<EntityDataBoomObject*>(m_EntityData);
    if (!EntityDataBoomUnit) {
        plat::Log::Error("Entity Boom object '{}' entity data invaild.", Id());
        return;
    }
    if (bodySpine) bodySpine->gameObject()->SetActive(true);
    transform()->SetLocalPosition(EntityDataBoomUnit->Position);
    LevelControl* control = EntityDataBoomUnit->LevelControl;
    speedUpRate = control && control->battlingData().inSpeedUp ? 2.0f : 1.0f;
    sourceEntity = GetSourceEntity();
    SpineUtility::Play(bodySpine, "attack", true);
    if (boomSpine) boomSpine->gameObject()->SetActive(false);
    // PlaySunnaBoomAnim shifts the explosion for a group and puts it back from this value when the
    // effect is done.
    if (plat::Transform* b = boomTransform()) originalBoomSpinePos = b->localPosition();
    // A target id of -1 stands for no target unit; the bomb still flies to its target point.
    targetEntity = EntityDataBoomUnit->TargetEntityId != -1 && control
                       ? control->GetUnit(EntityDataBoomUnit->TargetEntityId)
                       : nullptr;
    // Sets the base that PlaySunnaBoomAnim multiplies. Resetting it at each show keeps the factor
    // from piling up on a reused bomb.
    if (dynamic_cast<EntityUnitSunna*>(sourceEntity) && boomTransform())
        boomTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    // Comes last because the flight relies on the data and the starting position set above.
    BombMove();
}

void EntityBoomObject::BombMove() {
    const plat::Vector3 p0 = EntityDataBoomUnit->Position;
    const plat::Vector2 t = EntityDataBoomUnit->TargetPos;
    // The middle point lies halfway and 1.5 units higher: a throw from (0, 0) to (4, 2) passes
    // through (2, 2.5).
    const plat::Vector3 p1{(p0.x + t.x) / 2, (p0.y + t.y) / 2 + 1.5f, 0};
    const plat::Vector3 p2{t.x, t.y, 0};
    // The first update needs a previous position, or its direction would be taken from the end of
    // an earlier flight.
    m_lastPos = transform()->position();
    auto path = plat::DOPath(transform(), {p1, p2}, ArcDuration, 10);
    path->SetEase(plat::Ease::Linear);
    path->OnUpdate([this] {
        // The art's axis follows the direction of flight.
        const plat::Vector3 p = transform()->position();
        const plat::Vector2 v{p.x - m_lastPos.x, p.y - m_lastPos.y};
        m_lastPos = p;
        // A frame with almost no movement gives no usable direction, so the last rotation is kept.
        if (!startPoint || !endPoint || v.magnitude() < 1e-6f) return;
        // World positions include the rotation the bomb already has, so the angle is a correction
        // to add to it, not a full rotation.
        const plat::Vector3 s = startPoint->position(), e = endPoint->position();
        transform()->SetLocalRotationZ(transform()->localRotationZ() +
                                       AimUtility::SignedAngle({e.x - s.x, e.y - s.y}, v));
    });
    path->OnComplete([this] {
        if (rb) {
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
        // The explosion is a child of this transform. Without the reset it would be tilted by the
        // last flight angle, and its downward shift would point sideways.
        transform()->SetLocalRotationZ(0);
        // The thrower may have left the level during the flight, so the pointer from OnShow is not
        // relied on.
        sourceEntity = GetSourceEntity();
        // A thrower of another type, or one that is gone, gets neither explosion here, and OnHit
        // is still raised.
        if (dynamic_cast<EntityUnitSunna*>(sourceEntity)) {
            PlaySunnaBoomAnim();
        } else if (dynamic_cast<EntityUnitRanged*>(sourceEntity)) {
            PlaySingleTargetBoomAnim(nullptr);
        }
        // Raised at landing, after the damage calls, without waiting for the explosion effect to
        // end.
        OnHit.Raise();
    });
}

// The circle is centred on the bomb's present position, so this has to run after landing. Without
// a thrower or its data there is neither a side nor a radius, and the result is empty.
std::vector<EntityUnitLogicBase*> EntityBoomObject::FindEnemiesInExplosionRange() const {
    std::vector<EntityUnitLogicBase*> found;
    if (!sourceEntity || !sourceEntity->unitData()) return found;
    const float radius = sourceEntity->unitData()->SunnaSplashRadius();
    const plat::Vector3 p = transform()->position();
    // The blast looks at no more than BlastColliderCount colliders; only the units' own layer is asked, so
    // balls and shots lying in the circle never crowd a unit out.
    std::vector<plat::Collider2D*> hits(BlastColliderCount);
    const int n = plat::Physics2D::OverlapCircle({p.x, p.y}, radius, hits, 1u << GameLayers::Unit);
    for (int i = 0; i < n; ++i) {
        // The unit component is looked for on the collider's parent, so a collider placed on the
        // unit's own object would not be matched here.
        plat::Transform* parent = hits[i]->transform()->parent();
        auto* unit = parent ? parent->gameObject()->GetComponent<EntityUnitLogicBase>() : nullptr;
        // Only the thrower's opponents, each once, however many colliders it has.
        if (!unit || unit == sourceEntity || unit->IsEnemy() == sourceEntity->IsEnemy()) continue;
        if (std::find(found.begin(), found.end(), unit) == found.end()) found.push_back(unit);
    }
    return found;
}

void EntityBoomObject::HideSelf() {
    if (EntityDataBoomUnit && EntityDataBoomUnit->LevelControl)
        EntityDataBoomUnit->LevelControl->HideEntity(Id());
}

void EntityBoomObject::Explode(std::function<void()> afterHide) {
    if (boomSpine) boomSpine->gameObject()->SetActive(true);
    if (bodySpine) bodySpine->gameObject()->SetActive(false);
    // The entity is hidden before the callback runs. The lambda owns a copy of the callback, so it
    // outlives the call to Explode.
    auto done = [this, afterHide] {
        HideSelf();
        if (afterHide) afterHide();
    };
    // Without a playable effect there is no completion to wait for, so the bomb is hidden right
    // away.
    if (!SpineUtility::Play(boomSpine, "effect", false, done)) done();
}

void EntityBoomObject::PlaySunnaBoomAnim() {
    // The units are collected before any damage is dealt, so the hit animation, the placement and
    // the damage work on the same list. The caller must have checked that the thrower exists.
    std::vector<EntityUnitLogicBase*> inBlast = FindEnemiesInExplosionRange();
    const float radius = sourceEntity->unitData() ? sourceEntity->unitData()->SunnaSplashRadius() : 0.8f;
    if (boomSpine) boomSpine->gameObject()->SetActive(true);
    if (bodySpine) bodySpine->gameObject()->SetActive(false);
    PlayMultiEnemyHitAnim(inBlast);
    if (plat::Transform* b = boomTransform()) {
        // OnShow left the scale at 0.8, so the product equals the radius: for 1.2 the factor is
        // 1.5 and the scale becomes 1.2. The fallback radius of 0.8 leaves the scale unchanged.
        b->SetLocalScale(b->localScale() * (radius / 0.8f));
        b->SetLocalPosition(GetSunnaBoomPos(inBlast.size(), radius));
    }
    if (sourceEntity->dataCharacter)
        SpineUtility::PlaySound(sourceEntity->dataCharacter->GetHeroHitSfx(sourceEntity->unitId));
    auto done = [this] {
        HideSelf();
        // Restores the place for the next show, which reads it as its starting value.
        if (plat::Transform* b = boomTransform()) b->SetLocalPosition(originalBoomSpinePos);
    };
    if (!SpineUtility::Play(boomSpine, "effect", false, done)) done();
    EnemyReceiveUnitSunnaDamage(inBlast);
}

void EntityBoomObject::PlayMultiEnemyHitAnim(const std::vector<EntityUnitLogicBase*>& units) {
    for (EntityUnitLogicBase* unit : units) unit->PlayHitAnim();
}

plat::Vector3 EntityBoomObject::GetSunnaBoomPos(std::size_t unitsInBlast, float radius) const {
    // With two or more units in the blast the effect moves down by the radius, for example to (0,
    // -1.2, 0); with one or none it stays at its own place.
    return unitsInBlast > 1 ? plat::Vector3{0, -radius, 0} : originalBoomSpinePos;
}

void EntityBoomObject::EnemyReceiveUnitSunnaDamage(const std::vector<EntityUnitLogicBase*>& inBlast) {
    LevelControl* control = EntityDataBoomUnit->LevelControl;
    // The main target is searched from the thrower, not from the blast, so it takes the full
    // damage even if it is not in the list.
    EntityUnitLogicBase* mainTarget =
        control ? control->FindNearestEntity(sourceEntity, EntityDataBoomUnit->IsEnemy, false) : nullptr;
    BIorF full(EntityDataBoomUnit->FinalAttack);
    // With an attack of 100 the main target takes 100 and the others in the blast take 40.
    BIorF splash(EntityDataBoomUnit->FinalAttack * 0.4f);
    if (mainTarget) {
        sourceEntity->AddDotToEnemy(mainTarget);
        mainTarget->ReceiveMeleeDamage(full, sourceEntity, nullptr, false);
    }
    for (EntityUnitLogicBase* unit : inBlast) {
        // The main target has already been paid in full above; without this skip it would take the
        // splash as well.
        if (unit == mainTarget) continue;
        sourceEntity->AddDotToEnemy(unit);
        unit->ReceiveMeleeDamage(splash, sourceEntity, nullptr, false);
    }
}

void EntityBoomObject::PlaySingleTargetBoomAnim(std::function<void()> onComplete) {
    // Asked once, so that the hit animation and the damage agree on whether there is a target.
    // Without one the bomb still explodes.
    const bool hasTarget = targetEntity && targetEntity->Available();
    if (hasTarget) targetEntity->PlayHitAnim();
    if (sourceEntity) SpineUtility::PlaySound(sourceEntity->monsterNormalHitSfx);
    Explode(std::move(onComplete));
    if (hasTarget) {
        BIorF value(EntityDataBoomUnit->FinalAttack);
        targetEntity->ReceiveMeleeDamage(value, sourceEntity, nullptr, false);
    }
}

void EntityBoomObject::PlayBoomAnim(std::function<void()> onComplete) {
    plat::Log::Info("PlayBoomAnim");
    LevelControl* control = EntityDataBoomUnit ? EntityDataBoomUnit->LevelControl : nullptr;
    std::vector<EntityUnitLogicBase*> enemies;
    if (control) {
        for (auto& [id, unit] : control->battlingData().enemyUnitsDic) {
            if (unit) enemies.push_back(unit);
        }
    }
    // For a EntityUnitSunna thrower the shared hit animation is left out here; the damage below is
    // dealt either way.
    if (!dynamic_cast<EntityUnitSunna*>(sourceEntity)) PlayMultiEnemyHitAnim(enemies);
    Explode(std::move(onComplete));
    EnemyReceiveDamage();
}

void EntityBoomObject::EnemyReceiveDamage() {
    LevelControl* control = EntityDataBoomUnit ? EntityDataBoomUnit->LevelControl : nullptr;
    if (!control) return;
    // The units are copied out first, because taking damage could change the dictionary while it
    // is being walked. Each one gets the full attack value, whatever its distance from the bomb.
    std::vector<EntityUnitLogicBase*> enemies;
    for (auto& [id, unit] : control->battlingData().enemyUnitsDic) {
        if (unit) enemies.push_back(unit);
    }
    BIorF value(EntityDataBoomUnit->FinalAttack);
    for (EntityUnitLogicBase* unit : enemies) unit->ReceiveMeleeDamage(value, sourceEntity, nullptr, false);
}

void EntityBoomObject::OnBoomSpineComplete() {
    HideSelf();
}

void EntityBoomObject::OnHide(bool isShutdown, void* userData) {
    // The level is reached through the show data, so the removal has to come before that pointer
    // is cleared.
    LevelControl* control = EntityDataBoomUnit ? EntityDataBoomUnit->LevelControl : nullptr;
    if (control) control->battlingData().bombEntityDic.Remove(Id());
    EntityLogicEx::OnHide(isShutdown, userData);
    OnHit.Clear();
    EntityDataBoomUnit = nullptr;
    // These are plain pointers to units the bomb does not own; cleared, they cannot carry over
    // into the next show.
    sourceEntity = targetEntity = nullptr;
}

}  // namespace Varnel
