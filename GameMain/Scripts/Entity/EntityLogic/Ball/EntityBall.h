#pragma once

#include <memory>

#include "GameMain/Scripts/Entity/EntityData/EntityDataBall.h"
#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "platform/core/Coroutine.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/physics/CollisionReceiver2D.h"

namespace plat {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class TrailRenderer;
}  // namespace plat

namespace Varnel {

class BallLevelAreaSplitManager;
class BallLevelManager;

// The ball entity (UnitBall): a ball dropped by an enemy (it floats until the battle cup takes it) or a
// ball of the board, which falls under gravity through the fences. Not pausable.
class EntityBall : public EntityLogicEx, public plat::CollisionReceiver2D {
    PLAT_COMPONENT("Varnel.EntityBall")
public:
    using FenceIds = plat::OrderedDictionary<int, bool>;
    static constexpr float BallYSpeedThreshold = -5.5f;
    static constexpr int baseFrame = 5;

    float MinSpeedThreshold() const { return 0.1f; }
    // A ball at rest has been at MinSpeedThreshold or slower for this many physics steps: at the top of
    // a bounce a ball is that slow for one step only.
    static constexpr int RestSteps = 5;
    // A ball resting off the hold-up fences (on a peg, on a fence's top) is pushed off sideways at most
    // this often, this fast the first time, twice as fast the second ...
    static constexpr int MaxNudges = 3;
    static constexpr float NudgeSpeed = 1.0f;
    // A copy a fence made shines this long as it appears (the template's "Shine" child).
    static constexpr float ShineSeconds = 0.35f;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;

    void OnCollisionEnter2D(const plat::Collision2D& collision) override;
    // Held by a hold-up fence or through a held ball: pegs and walls make no contact events for it, nor
    // do balls that are not held (a held ball flags its collider until it is hidden).
    const std::vector<std::string>* SolidContactTags() const override;
    const std::vector<std::string>* FlaggedContactTags() const override;
    // The fences and the cup act on the triggers a ball falls through, not the ball.
    bool HearsTriggers() const override { return false; }

    // Fences that dealt with the ball: true passed through, false rebounded off or told to ignore.
    FenceIds& touchedFenceIds() { return m_touchedFenceIds; }
    // Hold-up fences the ball rests on, directly or through other balls (may be shared with them).
    const std::shared_ptr<FenceIds>& touchingFenceIds() const { return m_touchingFenceIds; }
    void ClearTouchingFenceIds();

    plat::Rigidbody2D* rb() const { return m_rb; }
    plat::CircleCollider2D* circleCollider2D() const { return m_circleCollider2D; }
    EntityDataBall* entityDataBall() const { return m_EntityDataBall; }
    bool OnBoard() const { return m_ballLevelManager != nullptr; }
    int SerialId() const { return Id(); }
    float Radius() const;
    float Speed() const;
    bool IsResting() const { return m_slowSteps >= RestSteps; }
    // Resting on a hold-up fence, directly or through other balls.
    bool IsHeld() const { return m_touchingFenceIds && !m_touchingFenceIds->Empty(); }
    // Pushes the ball sideways, toward the middle of the board, harder each time; false (and nothing
    // done) once it has been nudged MaxNudges times since it was shown.
    bool NudgeOffSupport();
    // The shine of a fence's copy is showing.
    bool IsShining() const;

private:
    void PhysicsStep();
    plat::Coroutine EnableColliderAfterFrames(int frames);
    void Shine(bool on);

    FenceIds m_touchedFenceIds;
    std::shared_ptr<FenceIds> m_touchingFenceIds;
    EntityDataBall* m_EntityDataBall = nullptr;
    plat::Rigidbody2D* m_rb = nullptr;
    plat::CircleCollider2D* m_circleCollider2D = nullptr;
    plat::GameObject* m_shine = nullptr;
    BallLevelManager* m_ballLevelManager = nullptr;
    BallLevelAreaSplitManager* m_ballLevelAreaSplitManager = nullptr;
    bool m_hasWalls = false;
    float m_leftWallMinPosX = 0.0f;
    float m_rightWallMaxPosX = 0.0f;
    float m_ballLineY = 0.0f;
    BallLevelPhase* m_levelControl = nullptr;
    int m_stepHook = 0;
    int m_slowSteps = 0;
    int m_nudges = 0;
};

}  // namespace Varnel
