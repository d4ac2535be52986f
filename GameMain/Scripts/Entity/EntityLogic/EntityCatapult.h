#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

// A catapult stone flying to its point, where it turns into a puff of smoke.
class EntityCatapult : public EntityDormantEffect {
    PLAT_COMPONENT("Varnel.EntityCatapult")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    plat::Transform* img = nullptr;
    plat::Transform* startPoint = nullptr;
    plat::Transform* endPoint = nullptr;
    plat::SkeletonAnimation* hitSpine = nullptr;
    plat::Vector2 targetV;
    bool hasHit = false;
    Varnel::EntityDataBallisticObject* EntityDataBallisticObject = nullptr;

protected:
    LevelControl* Control() const override;
};

}  // namespace Varnel
