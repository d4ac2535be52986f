/*
 * Flies a projectile in a straight line from its start position to a fixed point and swaps its
 * image for an impact animation on arrival. OnShow resets the state of the previous show, takes
 * the battle's speed rate and fixes the flight vector, which OnUpdate then follows each frame. On
 * arrival hasHit ends the movement and PlayThenHide ties the entity's hide to the end of the
 * impact animation. No damage is dealt here.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityCatapult.h"

#include "GameMain/Scripts/Entity/EntityLogic/AimUtility.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityCatapult);

LevelControl* EntityCatapult::Control() const {
    return EntityDataBallisticObject ? EntityDataBallisticObject->LevelControl : nullptr;
}

void EntityCatapult::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    img = transform()->Find("img");
    startPoint = transform()->Find("img/start_point");
    endPoint = transform()->Find("img/end_point");
    hitSpine = SpineUtility::Find(transform(), "hit_spine");
    // Registers the impact skeleton as the one that the shared pause operations scale.
    pausedSpine = hitSpine;
}

void EntityCatapult::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataBallisticObject = dynamic_cast<Varnel::EntityDataBallisticObject*>(m_EntityData);
    if (!EntityDataBallisticObject) {
        plat::Log::Error("Entity Ballistic object '{}' entity data invaild.", Id());
        return;
    }
    // Must come after the record is set, because Control() reads the controller from it, and
    // before speedUpRate is used below.
    TakeSpeed();
    hasHit = false;
    IsPause = false;
    transform()->SetLocalPosition(EntityDataBallisticObject->Position);
    if (img) img->gameObject()->SetActive(true);
    if (hitSpine) {
        hitSpine->gameObject()->SetActive(false);
        // Drops whatever the previous show left on the tracks, so the skeleton starts empty when
        // it is switched on at impact.
        hitSpine->state().ClearTracks();
        hitSpine->SetTimeScale(speedUpRate);
    }
    // The start is set in local space but read back in world space, since OnUpdate compares world
    // positions with TargetPos.
    const plat::Vector3 p = transform()->position();
    targetV = {EntityDataBallisticObject->TargetPos.x - p.x, EntityDataBallisticObject->TargetPos.y - p.y};
    if (startPoint && endPoint) {
        // Local marker positions give the image's drawn axis independently of the rotation left on
        // the entity by an earlier show.
        const plat::Vector3 s = startPoint->localPosition(), e = endPoint->localPosition();
        transform()->SetLocalRotationZ(AimUtility::SignedAngle({e.x - s.x, e.y - s.y}, targetV));
    }
}

void EntityCatapult::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsPause || hasHit || !EntityDataBallisticObject) return;
    const float speed = EntityDataBallisticObject->SourceUnitData
                            ? EntityDataBallisticObject->SourceUnitData->ProjectileSpeed()
                            : EntityDataBallisticObject->ProjectileSpeed;
    // The direction comes from the vector fixed at show, so the flight is not re-aimed on the way.
    const plat::Vector2 dir = AimUtility::Normalized(targetV);
    plat::Vector3 p = transform()->position();
    // The step is speed times rate times frame time: speed 4 over 0.02 s moves 0.08 units, or 0.12
    // at the sped-up rate of 1.5. Z is held at 0.
    p = {p.x + dir.x * speed * speedUpRate * elapseSeconds, p.y + dir.y * speed * speedUpRate * elapseSeconds,
         0};
    transform()->SetPosition(p);
    const plat::Vector2 t = EntityDataBallisticObject->TargetPos;
    if (plat::Vector2::Distance({p.x, p.y}, t) <= 0.05f) {
        hasHit = true;
        if (img) img->gameObject()->SetActive(false);
        if (hitSpine) hitSpine->gameObject()->SetActive(true);
        PlayThenHide(hitSpine, "yanwu");
        // PlayThenHide does nothing without a skeleton, so the entity has to be hidden directly.
        if (!hitSpine) HideSelf();
    }
}

}  // namespace Varnel
