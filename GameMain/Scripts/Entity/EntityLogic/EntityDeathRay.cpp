/*
 * Places a ray so that its skeleton sits on the record's base point, plays it once and hides the
 * entity on completion. The placement comes before the animation, so the ray starts at its final
 * position.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityDeathRay.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityDeathRay);

LevelControl* EntityDeathRay::Control() const {
    return EntityDataDeathRay ? EntityDataDeathRay->LevelControl : nullptr;
}

void EntityDeathRay::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    raySpine = SpineUtility::Find(transform(), "ray_spine");
}

void EntityDeathRay::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataDeathRay = dynamic_cast<Varnel::EntityDataDeathRay*>(m_EntityData);
    if (!EntityDataDeathRay) {
        plat::Log::Error("show entity with EntityDataDeathRay failed");
        return;
    }
    TakeSpeed();
    if (raySpine) {
        const plat::Vector3 local = raySpine->transform()->localPosition();
        // Subtracts the skeleton's own offset so that the skeleton, not the entity's root, lands
        // on BasePos. With base (5, 3) and offset (1, -2) the root goes to (4, 5), which puts an
        // unrotated, unscaled child at (5, 3).
        transform()->SetPosition(
            {EntityDataDeathRay->BasePos.x - local.x, EntityDataDeathRay->BasePos.y - local.y, 0});
    }
    PlayThenHide(raySpine, "animation");
}

}  // namespace Varnel
