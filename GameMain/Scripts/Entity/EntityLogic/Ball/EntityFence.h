#pragma once

#include <string>

#include "GameMain/Scripts/Entity/EntityLogic/Ball/FenceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/physics/CollisionReceiver2D.h"

namespace plat {
class Collider2D;
class SpriteRenderer;
class Transform;
class WorldText;
class SkeletonAnimation;
}  // namespace plat

namespace Varnel {

class BallLevelManager;
class BallSpawnManager;
class EntityBall;

// One fence of a ball board; its kind decides what it does to a falling ball: multiply it (also while
// sweeping side to side), send it back up, swallow it, hold it, or nothing.
class EntityFence : public plat::Component, public plat::CollisionReceiver2D {
    PLAT_COMPONENT("Varnel.EntityFence")
public:
    static constexpr const char* FenceBg = "ui_tiao_{0}";

    int currentFenceId = -1;
    FenceType fenceType = FenceType::Multiplier;
    float ballSpawnMultiplier = 2.0f;
    float moveSpeed = 1.0f;
    float forceNum = 20.0f;
    int holdUpBallCapacity = 10;
    float decreaseBallNum = 0.0f;
    std::string randomMultipleWeight;
    std::string randomDecreaseWeight;
    float addFenceMultiplerCount = 0.0f;
    bool isMoving = true;
    plat::Vector2 reboundDirection;
    int remainingHoldUpBallNum = 0;

    void UpdateFenceMultipleText();
    void UpdateFenceDecreaseText();
    void UpdateFenceInnerBg();
    void UpdateHoldUpBallNumText(int count, EntityBall* ball);
    void UpgradeFence(float count);
    // The fence start without the sweep limits (called by nothing).
    void InitData();
    static plat::Vector2 AngleToVector2(float angle);
    // The pop of a fence's text or icon: to 1.4 in `up` s and back to 1 in `down` s (from 1 when
    // `resetFirst`), keeping the sign of each axis.
    static void Pop(plat::Transform* t, float up, float down, bool resetFirst);

    plat::Transform* mask() const { return m_mask; }
    plat::Collider2D* currentCollider() const { return m_currentCollider; }
    float leftBoundsPosX() const { return m_leftBoundsPosX; }
    float rightBoundsPosX() const { return m_rightBoundsPosX; }

    void OnTriggerEnter2D(plat::Collider2D* other) override;
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowTextByKind();
    void ComputeSweepLimits();
    void Swallow(EntityBall* ball);
    void Rebound(EntityBall* ball);
    void FenceMultiplier(EntityBall* ball);
    void HideFence();
    void PopText();
    void PopIcon();
    void PopBonusTexts();
    void SetText(const std::string& text);

    BallLevelManager* m_ballLevelManager = nullptr;
    BallSpawnManager* m_ballSpawnManager = nullptr;
    plat::Collider2D* m_currentCollider = nullptr;
    plat::Transform* m_mask = nullptr;
    plat::Transform* m_fenceIcon = nullptr;
    plat::Transform* m_fenceTextTransform = nullptr;
    plat::WorldText* m_fenceText = nullptr;
    plat::Transform* m_bonusText = nullptr;
    plat::Transform* m_bonusText2 = nullptr;
    plat::Transform* m_fenceContent = nullptr;
    plat::Transform* m_fenceInner = nullptr;
    plat::Transform* m_wall = nullptr;
    plat::Transform* m_levelBounds = nullptr;
    plat::Transform* m_holdBallSpine = nullptr;
    float m_leftBoundsPosX = 0.0f;
    float m_rightBoundsPosX = 0.0f;
};

}  // namespace Varnel
