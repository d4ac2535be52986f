#pragma once

#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace plat {
class SkeletonAnimation;
class Transform;
}  // namespace plat

namespace Varnel {

class EntityDataFenceMultiplter;
class EntityFence;

// The pop-up that flies from the hero to a fence in 0.7 s and raises the fence's multiplier on arrival.
class EntityFenceMultiplter : public EntityLogicEx {
    PLAT_COMPONENT("Varnel.EntityFenceMultiplter")
public:
    static constexpr float FlightSeconds = 0.7f;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    EntityDataFenceMultiplter* m_EntityDataFenceMultiplter = nullptr;
    plat::SkeletonAnimation* m_bodySpine = nullptr;
    plat::Vector2 m_endPos;
    plat::Transform* m_startPoint = nullptr;
    plat::Transform* m_endPoint = nullptr;
    plat::Handle<EntityFence> m_fence;
};

}  // namespace Varnel
