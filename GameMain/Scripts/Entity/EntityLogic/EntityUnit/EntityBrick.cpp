#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityBrick.h"

#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBrick);

void EntityBrick::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    if (unitPreferenceCenterBounds)
        if (plat::Transform* t = unitPreferenceCenterBounds->Find("unit"))
            unitSprite = t->gameObject()->GetComponent<plat::SpriteRenderer>();
}

}  // namespace Varnel
