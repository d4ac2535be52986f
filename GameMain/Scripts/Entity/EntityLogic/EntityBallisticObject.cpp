/*
 * Moves a shot in a straight line every frame and turns its contact with the target unit into a
 * hit, a ricochet or an end. OnShow fixes the direction and speed; OnUpdate steps along that
 * direction and sweeps the step against the target's trigger before moving. The unit that accepts
 * the shot answers through BallisticObjectHit, which either sends it on to another unit or stops
 * it and plays the hit effect. End closes the flight by hiding the entity and then raising OnHit,
 * and it also runs when the shot leaves the camera view. OnHide drops the subscribers and the
 * data, after which OnUpdate does nothing.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticObject.h"

#include <optional>
#include <string>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/AimUtility.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBallisticObject);

void EntityBallisticObject::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    body = transform()->Find("body");
    startPoint = body ? body->Find("start_point") : nullptr;
    endPoint = body ? body->Find("end_point") : nullptr;
    hitSpine = SpineUtility::Find(transform(), "hitSpine");
    bodySpine = body ? body->gameObject()->GetComponent<plat::SkeletonAnimation>() : nullptr;
    rb = GetComponent<plat::Rigidbody2D>();
    collider = GetComponent<plat::Collider2D>();
    dataCharacter = Data::DataBase::GetModule<Data::DataCharacter>();
    pausedSpine = hitSpine;
}

void EntityBallisticObject::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    entityDataBallisticObject = dynamic_cast<EntityDataBallisticObject*>(m_EntityData);
    if (!entityDataBallisticObject) {
        plat::Log::Error("Entity Ballistic object '{}' entity data invaild.", Id());
        return;
    }
    auto* d = entityDataBallisticObject;
    IsPause = false;
    if (body) body->gameObject()->SetActive(true);
    LevelControl* control = d->LevelControl;
    if (d->IsEnemy && control && control->GetEntity(d->SourceEntityId) && dataCharacter &&
        d->SourceUnitData) {
        auto monster = dataCharacter->GetMonsterData(d->SourceUnitData->UnitId());
        const std::string& skin = monster ? monster->BallisticSkinName() : std::string();
        // An empty name, "0" and "default" leave the skin as it is. Others get a leading zero, so
        // "3" selects the skin "03".
        if (!skin.empty() && skin != "0" && skin != "default" && bodySpine)
            bodySpine->skeleton().SetSkin("0" + skin);
    }
    transform()->SetLocalPosition(d->Position);
    speedUpRate = control && control->battlingData().inSpeedUp ? 2.0f : 1.0f;
    if (hitSpine) {
        hitSpine->gameObject()->SetActive(false);
        // A reused shot may still hold the last hit effect on its track; clearing it keeps that
        // effect from running on when the spine is next activated.
        hitSpine->state().ClearTracks();
    }
    // One line per shot: debug, not info.
    plat::Console::Log("targetPos: ({:.2f}, {:.2f})", d->TargetPos.x, d->TargetPos.y);
    const plat::Vector3 p = transform()->position();
    // Measured after the position is set, because the direction runs from where the shot now
    // stands. It stays fixed until a ricochet, so the shot does not follow a target that moves.
    targetV = {d->TargetPos.x - p.x, d->TargetPos.y - p.y};
    Aim(false);
    SpineUtility::Play(bodySpine, "attack", true);
    // OnShow resets this, so a count for ricochets has to be assigned after the show. Zero or less
    // means that the first hit ends the flight.
    ricochetNum = -1;
    hasHit = false;
    speed = d->ProjectileSpeed;
}

void EntityBallisticObject::Aim(bool absolute) {
    if (!startPoint || !endPoint) return;
    // Local positions leave the root's rotation out of the art's axis. With `absolute` the angle
    // replaces the root's rotation, as a ricochet needs once the shot is already turned; otherwise
    // it is added to the present one. Without both marker points the shot flies unturned.
    const plat::Vector3 s = startPoint->localPosition(), e = endPoint->localPosition();
    const float angle = AimUtility::SignedAngle({e.x - s.x, e.y - s.y}, targetV);
    transform()->SetLocalRotationZ(absolute ? angle : transform()->localRotationZ() + angle);
}

void EntityBallisticObject::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsPause || hasHit || !entityDataBallisticObject) return;
    const plat::Vector2 dir = AimUtility::Normalized(targetV);
    const plat::Vector3 p = transform()->position();
    // At speed 10, double rate and a frame of 0.02 s the step is 0.4 units.
    const float step = speed * speedUpRate * elapseSeconds;
    const plat::Vector3 next{p.x + dir.x * step, p.y + dir.y * step, 0.0f};
    // The physics sees the shot only at its steps: a fast shot or a long frame would pass through its
    // target between two of them, and a target it already overlaps would never be entered.
    if (CaughtOnTheWay(p, next)) return;
    transform()->SetPosition(next);
    LevelControl* control = entityDataBallisticObject->LevelControl;
    // A shot that misses ends here. It goes through End, so whoever waits on OnHit is told about a
    // miss as well.
    if (control && !control->IsInCameraView(next.x, next.y)) End();
}

bool EntityBallisticObject::CaughtOnTheWay(plat::Vector3 from, plat::Vector3 to) {
    LevelControl* control = entityDataBallisticObject->LevelControl;
    EntityUnitLogicBase* target =
        control ? control->GetUnit(entityDataBallisticObject->TargetEntityId) : nullptr;
    plat::Collider2D* trigger = target ? target->triggerCollider() : nullptr;
    // The sweep tests the current target alone, so other units in the way do not stop the shot. A
    // target that is gone or not available lets it pass.
    if (!trigger || !target->Available()) return false;
    const float radius = collider ? collider->bounds().extents.x : 0.0f;
    const std::optional<float> touch = trigger->Sweep({from.x, from.y}, {to.x, to.y}, radius);
    if (!touch) return false;
    // The touch is a fraction of the step: from x = 0 to x = 2 with a touch of 0.25, the shot
    // stops at x = 0.5.
    const plat::Vector3 at{from.x + (to.x - from.x) * *touch, from.y + (to.y - from.y) * *touch, 0.0f};
    // The position must be set before the catch, because a ricochet started by it measures its new
    // direction from here. If the unit refuses, OnUpdate overwrites this with the full step.
    transform()->SetPosition(at);
    // Not for this unit now (it is down, or this flight has already hit it): the shot flies on.
    return target->CatchBallistic(this);
}

void EntityBallisticObject::End() {
    // Hide first, then report: the controller may show the next shot from this very instance.
    LevelControl* control = entityDataBallisticObject ? entityDataBallisticObject->LevelControl : nullptr;
    // Hiding runs OnHide, which clears OnHit, so the subscribers are copied out first. Raising the
    // member after the hide would reach nobody.
    HitEvent pending = OnHit;
    if (control) control->HideEntity(Id());
    pending.Raise();
}

void EntityBallisticObject::BallisticObjectHit(EntityUnitLogicBase* hitUnit, BIorF receiveDamage) {
    // A count of 2 gives two ricochets, going 2, 1, 0, and the third hit lands for good.
    if (ricochetNum > 0) {
        lastDamage = receiveDamage;
        plat::Log::Info("ricochetNum: {}", ricochetNum);
        hasHit = false;
        --ricochetNum;
        if (hitSpine) hitSpine->gameObject()->SetActive(true);
        Ricochet(hitUnit);
        return;
    }
    // Stops OnUpdate, so the shot stays at the point of contact while its effect plays.
    hasHit = true;
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    if (!hitSpine) {
        End();
        return;
    }
    hitSpine->gameObject()->SetActive(true);
    if (body) body->gameObject()->SetActive(false);
    // End normally waits for the effect to finish. If the animation cannot be played, no
    // completion would come, so the shot ends at once.
    if (!SpineUtility::Play(hitSpine, "effect", false, [this] { End(); })) End();
}

void EntityBallisticObject::Ricochet(EntityUnitLogicBase* hitUnit) {
    auto* d = entityDataBallisticObject;
    LevelControl* control = d ? d->LevelControl : nullptr;
    EntityUnitLogicBase* next =
        control && hitUnit ? control->FindNearestEntity(hitUnit, d->IsEnemy, false) : nullptr;
    // With no further unit to turn to, the flight is over even if ricochets remain, and OnHit is
    // raised through End.
    if (!next) {
        End();
        return;
    }
    const plat::Vector3 hp = next->HitPointPosition();
    d->SetTargetPos({hp.x, hp.y});
    // Point and id must change together: the point gives the new direction, while CaughtOnTheWay
    // finds the collider to test by the id.
    d->SetTargetId(next->Id());
    const plat::Vector3 p = transform()->position();
    targetV = {hp.x - p.x, hp.y - p.y};
    Aim(true);
    if (EntityUnitLogicBase* shooter = control->GetUnit(d->SourceEntityId)) shooter->FeedAction();
    OnRicochet.Raise();
}

// Hides the shot without raising OnHit, unlike End.
void EntityBallisticObject::OnExplodeSpineComplete() {
    if (entityDataBallisticObject && entityDataBallisticObject->LevelControl)
        entityDataBallisticObject->LevelControl->HideEntity(Id());
}

void EntityBallisticObject::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    // A pooled shot must not carry its last owner's completion into its next show.
    OnHit.Clear();
    OnRicochet.Clear();
    entityDataBallisticObject = nullptr;
}

}  // namespace Varnel
