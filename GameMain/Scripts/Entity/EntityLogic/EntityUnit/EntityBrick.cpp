/*
 * Sets up a brick unit: after the base init it caches the sprite renderer of the "unit" child
 * under the centre bounds, or null when either is missing.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityBrick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBrick);

void EntityBrick::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    plat::Transform* t = unitPreferenceCenterBounds ? unitPreferenceCenterBounds->Find("unit") : nullptr;
    unitSprite = t ? t->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr;
}

}  // namespace Varnel
