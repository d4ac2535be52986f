#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"
#include "GameMain/Scripts/Entity/EntityLogic/HitEvent.h"
#include "GameMain/Scripts/Utility/BIorF.h"

namespace plat {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace plat

namespace Varnel {

class EntityUnitLogicBase;
namespace Data {
class DataCharacter;
}

// A straight shot: flies at constant speed toward its target point and on past it, is caught by its target
// unit's trigger, may ricochet to the next nearest unit, plays its hit effect and hides.
class EntityBallisticObject : public EntityPausable {
    PLAT_COMPONENT("Varnel.EntityBallisticObject")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, void* userData) override;

    // Called by the unit that caught the shot, after it applied `receiveDamage`.
    void BallisticObjectHit(EntityUnitLogicBase* hitUnit, BIorF receiveDamage);
    void OnExplodeSpineComplete();

    EntityDataBallisticObject* entityDataBallisticObject = nullptr;
    plat::Transform* body = nullptr;
    plat::Transform* startPoint = nullptr;
    plat::Transform* endPoint = nullptr;
    plat::SkeletonAnimation* hitSpine = nullptr;
    plat::SkeletonAnimation* bodySpine = nullptr;
    plat::Vector2 targetV;
    bool hasHit = false;
    int ricochetNum = -1;
    plat::Rigidbody2D* rb = nullptr;
    HitEvent OnHit;
    // Raised when the shot turns to its next target (its flight goes on).
    HitEvent OnRicochet;
    BIorF lastDamage;
    float speed = 0.0f;
    Data::DataCharacter* dataCharacter = nullptr;
    plat::Collider2D* collider = nullptr;

private:
    void Aim(bool absolute);
    // The target's trigger crossed on the way from `from` to `to` (where it already overlaps the shot
    // included): the shot stops where it touched and the target takes the hit. True when it was caught.
    bool CaughtOnTheWay(plat::Vector3 from, plat::Vector3 to);
    void End();
    void Ricochet(EntityUnitLogicBase* hitUnit);
};

}  // namespace Varnel
