/*
 * Flies a pop-up in a straight line to a fence and raises that fence's multiplier on arrival.
 * OnInit finds the animation and the two points that show which way the artwork faces; OnShow
 * places the pop-up, turns it toward the fence and starts the flight. The flight's end upgrades
 * the fence and then asks the level phase to hide this entity, which leads to OnHide. The fence is
 * held through a handle because it may disappear during the flight.
 */
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFenceMultiplter.h"

#include <cmath>

#include "GameMain/Scripts/Entity/EntityData/EntityDataFenceMultiplter.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityFenceMultiplter);

namespace {

// Counter-clockwise positive angle in degrees from a to b; 0 when either has no length.
float SignedAngle(plat::Vector2 a, plat::Vector2 b) {
    if (a.magnitude() == 0.0f || b.magnitude() == 0.0f) return 0.0f;
    // The lengths cancel out, so neither vector needs to be normalised: from (1, 0) to (0, 3) is
    // 90, to (0, -3) is -90.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180.0f / 3.14159265358979f;
}

}  // namespace

void EntityFenceMultiplter::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    if (plat::Transform* body = transform()->Find("Body"))
        m_bodySpine = body->gameObject()->GetComponent<plat::SkeletonAnimation>();
    m_startPoint = transform()->Find("startPoint");
    m_endPoint = transform()->Find("endPoint");
}

void EntityFenceMultiplter::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    m_EntityDataFenceMultiplter = dynamic_cast<EntityDataFenceMultiplter*>(m_EntityData);
    if (!m_EntityDataFenceMultiplter) return;
    transform()->SetLocalPosition(m_EntityDataFenceMultiplter->Position);
    m_fence = m_EntityDataFenceMultiplter->Fence;
    EntityFence* fence = m_fence.get();
    if (!fence) {
        plat::Log::Warning("Fence multiplier pop-up without a fence.");
        return;
    }
    plat::Vector3 c = fence->transform()->position();
    // The box may sit off the fence's origin, so its centre is the better target when there is
    // one.
    if (auto* box = fence->gameObject()->GetComponent<plat::BoxCollider2D>()) c = box->bounds().center;
    m_endPos = {c.x, c.y};
    plat::Vector3 here = transform()->position();
    plat::Vector2 axis{1.0f, 0.0f};
    if (m_startPoint && m_endPoint) {
        plat::Vector3 d = m_endPoint->localPosition() - m_startPoint->localPosition();
        // The artwork's own direction, in local space; without both points it is taken to face
        // right.
        axis = {d.x, d.y};
    }
    transform()->SetLocalRotationZ(transform()->localRotationZ() +
                                   SignedAngle(axis, m_endPos - plat::Vector2{here.x, here.y}));
    if (m_bodySpine && m_bodySpine->skeletonData()) m_bodySpine->state().SetAnimation(0, "effect", true);
    BallLevelPhase* phase = m_EntityDataFenceMultiplter->LevelControl;
    int serial = Id();
    plat::Handle<EntityFence> target = m_fence;
    plat::DOMove(transform(), {m_endPos.x, m_endPos.y, 0.0f}, FlightSeconds)
        ->SetEase(plat::Ease::Linear)
        ->OnComplete([target, phase, serial] {
            // The callback captures copies and not this object, so it depends on none of the
            // members OnHide clears. If the fence is gone, the upgrade is skipped but the pop-up
            // is still hidden.
            if (EntityFence* f = target.get()) f->UpgradeFence(f->addFenceMultiplerCount);
            if (phase) phase->HideEntity(serial);
        });
}

void EntityFenceMultiplter::OnHide(bool isShutdown, void* userData) {
    // Ends the flight first, so that a pop-up hidden on its way can't go on moving.
    plat::DOKill(transform());
    EntityLogicEx::OnHide(isShutdown, userData);
    m_EntityDataFenceMultiplter = nullptr;
    m_fence.Reset();
}

void EntityFenceMultiplter::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace Varnel
