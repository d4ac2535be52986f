/*
 * Moves a flame along the line between its two markers until InfernoHit turns it into a burst.
 * OnShow restores the travelling size and starts a looped animation with no hide attached.
 * InfernoHit stops the travel and plays the burst, whose completion hides the entity. Nothing in
 * this class detects a hit, so the burst depends on an outside call.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityInferno.h"

#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/AimUtility.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityInferno);

LevelControl* EntityInferno::Control() const {
    return EntityDataInferno ? EntityDataInferno->LevelControl : nullptr;
}

void EntityInferno::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    flame = transform()->Find("flame");
    flameSpine = SpineUtility::Find(transform(), "flame/flame_spine");
    startPoint = transform()->Find("flame/start_point");
    endPoint = transform()->Find("flame/end_point");
}

void EntityInferno::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataInferno = dynamic_cast<Varnel::EntityDataInferno*>(m_EntityData);
    if (!EntityDataInferno) {
        plat::Log::Error("show entity with EntityDataInferno failed");
        return;
    }
    TakeSpeed();
    // Both flags gate OnUpdate, so they are reset for a flame that burst or was paused in an
    // earlier show.
    isBoom = false;
    IsPause = false;
    // Undoes the 1.5 scale that InfernoHit leaves behind.
    if (flame) flame->SetLocalScale({0.7f, 0.7f, 0.7f});
    if (startPoint && endPoint) {
        const plat::Vector3 s = startPoint->position(), e = endPoint->position();
        transform()->SetLocalRotationZ(AimUtility::SignedAngle({e.x - s.x, e.y - s.y}, {0, 1}));
    }
    transform()->SetPosition({EntityDataInferno->BasePos.x, EntityDataInferno->BasePos.y, 0});
    SpineUtility::Play(flameSpine, "yunshi", true);
}

void EntityInferno::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsPause || isBoom || !EntityDataInferno || !startPoint || !endPoint) return;
    const plat::Vector3 s = startPoint->position(), e = endPoint->position();
    const plat::Vector3 d = e - s;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Markers that coincide give no direction, and the division below would blow up.
    if (len < 1e-5f) return;
    // Dividing by the marker distance makes the speed 3 units per second whatever the flame's
    // scale. With markers 2 apart, 0.02 s and rate 1, the step is 0.03, and 0.03 times 2 moves it
    // 0.06.
    const float step = 3 * speedUpRate * elapseSeconds / len;
    const plat::Vector3 p = transform()->position();
    transform()->SetPosition({p.x + d.x * step, p.y + d.y * step, 0});
}

// The unit that was hit is not used: this changes only the flame's look and movement and deals no
// damage.
void EntityInferno::InfernoHit(EntityUnitLogicBase*) {
    isBoom = true;
    if (flame) flame->SetLocalScale({1.5f, 1.5f, 1.5f});
    // Only the burst's end hides the flame; no blast record is made for a blast nothing shows.
    PlayThenHide(flameSpine, "boom");
}

}  // namespace Varnel
