#pragma once

#include <functional>
#include <vector>

#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"
#include "GameMain/Scripts/Entity/EntityLogic/HitEvent.h"
#include "platform/engine/Vector3.h"

namespace plat {
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace plat

namespace Varnel {

class EntityUnitLogicBase;

// A bomb: a 0.6 s arc to its target point, then by thrower a fireball over an area, an enemy's bomb on its
// one target, or the gunslinger's dynamite that waits until the battle sets it off.
class EntityBoomObject : public EntityPausable {
    PLAT_COMPONENT("Varnel.EntityBoomObject")
public:
    static constexpr float ArcDuration = 0.6f;
    static constexpr int BlastColliderCount = 6;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;

    // Sets off a waiting bomb over every enemy; `onComplete` runs once the bomb has hidden.
    void PlayBoomAnim(std::function<void()> onComplete);
    void OnBoomSpineComplete();

    EntityDataBoomObject* EntityDataBoomUnit = nullptr;
    HitEvent OnHit;
    EntityUnitLogicBase* sourceEntity = nullptr;
    EntityUnitLogicBase* targetEntity = nullptr;
    plat::Rigidbody2D* rb = nullptr;
    plat::Transform* startPoint = nullptr;
    plat::Transform* endPoint = nullptr;
    plat::SkeletonAnimation* bodySpine = nullptr;
    plat::SkeletonAnimation* boomSpine = nullptr;
    plat::Vector3 originalBoomSpinePos;

private:
    EntityUnitLogicBase* GetSourceEntity() const;
    void BombMove();
    // Each opposing unit of the thrower inside the blast, once.
    std::vector<EntityUnitLogicBase*> FindEnemiesInExplosionRange() const;
    void PlaySunnaBoomAnim();
    void PlayMultiEnemyHitAnim(const std::vector<EntityUnitLogicBase*>& units);
    // Where the fireball's explosion stands: below a group, else where the template put it.
    plat::Vector3 GetSunnaBoomPos(std::size_t unitsInBlast, float radius) const;
    void EnemyReceiveUnitSunnaDamage(const std::vector<EntityUnitLogicBase*>& inBlast);
    void EnemyReceiveDamage();
    void PlaySingleTargetBoomAnim(std::function<void()> onComplete);
    void Explode(std::function<void()> afterHide);
    void HideSelf();
    plat::Transform* boomTransform() const;
    plat::Vector3 m_lastPos;
};

}  // namespace Varnel
