#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Level/BallLevelAreaSplitManager.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBall);

void EntityBall::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    m_rb = gameObject()->GetComponent<plat::Rigidbody2D>();
    m_circleCollider2D = gameObject()->GetComponent<plat::CircleCollider2D>();
    if (!m_rb || !m_circleCollider2D)
        plat::Log::Error("Ball template lacks its body or its circle collider.");
    if (plat::Transform* t = transform()->Find("Shine")) m_shine = t->gameObject();
    Shine(false);
}

float EntityBall::Radius() const {
    if (!m_circleCollider2D) return 0.1f;
    plat::Vector3 s = transform()->lossyScale();
    return m_circleCollider2D->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

float EntityBall::Speed() const {
    return m_rb ? m_rb->velocity().magnitude() : 0.0f;
}

void EntityBall::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    m_EntityDataBall = dynamic_cast<EntityDataBall*>(m_EntityData);
    if (!m_EntityDataBall) {
        plat::Log::Error("Entity Ball  entity data invaild.");
        return;
    }
    if (!m_rb || !m_circleCollider2D) return;
    m_circleCollider2D->SetContactFlag(false);
    m_circleCollider2D->SetEnabled(true);
    transform()->SetPosition(m_EntityDataBall->Position);
    m_levelControl = m_EntityDataBall->LevelControl;
    m_ballLevelManager = BallLevelManager::Current();
    m_ballLevelAreaSplitManager =
        m_ballLevelManager ? m_ballLevelManager->gameObject()->GetComponent<BallLevelAreaSplitManager>()
                           : nullptr;
    m_touchedFenceIds = FenceIds{};
    m_touchingFenceIds = std::make_shared<FenceIds>();
    m_slowSteps = 0;
    m_nudges = 0;
    // A ball shown while no board exists is the controller's own business (a dropped ball).
    if (!m_ballLevelManager) return;
    m_hasWalls = m_ballLevelManager->WallLimits(m_leftWallMinPosX, m_rightWallMaxPosX);
    m_ballLineY = m_ballLevelManager->GetBallLinePosY();
    if (m_EntityDataBall->ReboundFenceIdList) {
        for (int id : *m_EntityDataBall->ReboundFenceIdList) m_touchedFenceIds.TryAdd(id, false);
    }
    m_touchedFenceIds.TryAdd(m_EntityDataBall->FenceId, true);
    // A copy a fence made flashes, so that the player sees the fence multiply.
    Shine(m_EntityDataBall->FenceId >= 0);
    StartCoroutine(EnableColliderAfterFrames(baseFrame + RandomUtility::RandomInt(0, 5)));
    m_stepHook = plat::Physics2D::AddFixedStepHook(this, [this] { PhysicsStep(); });
}

void EntityBall::OnHide(bool isShutdown, void* userData) {
    Shine(false);
    if (m_stepHook) plat::Physics2D::RemoveFixedStepHook(m_stepHook);
    m_stepHook = 0;
    EntityLogicEx::OnHide(isShutdown, userData);
    m_touchedFenceIds = FenceIds{};
    m_touchingFenceIds.reset();
    if (m_circleCollider2D) m_circleCollider2D->SetContactFlag(false);
    m_EntityDataBall = nullptr;
    m_ballLevelManager = nullptr;
    m_ballLevelAreaSplitManager = nullptr;
    m_levelControl = nullptr;
    m_hasWalls = false;
}

void EntityBall::Shine(bool on) {
    if (!m_shine) return;
    plat::Transform* t = m_shine->transform();
    auto* glow = m_shine->GetComponent<plat::SpriteRenderer>();
    plat::DOKill(t);
    if (glow) plat::DOKill(glow);
    m_shine->SetActive(on);
    if (!on) return;
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    plat::DOScale(t, 0.45f, ShineSeconds)->OnComplete([this] {
        if (m_shine) m_shine->SetActive(false);
    });
    if (glow) {
        glow->color.a = 1.0f;
        plat::DOFade(glow, 0.0f, ShineSeconds);
    }
}

bool EntityBall::IsShining() const {
    return m_shine && m_shine->activeSelf();
}

plat::Coroutine EntityBall::EnableColliderAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await plat::WaitForEndOfFrame{};
    if (m_circleCollider2D) m_circleCollider2D->SetEnabled(true);
}

void EntityBall::PhysicsStep() {
    if (!Visible() || !m_ballLevelManager || !m_rb) return;
    plat::Vector2 v = m_rb->velocity();
    if (v.y <= BallYSpeedThreshold) {
        v.y = BallYSpeedThreshold;
        m_rb->SetVelocity(v);
    }
    m_slowSteps = v.magnitude() <= MinSpeedThreshold() ? std::min(m_slowSteps + 1, RestSteps) : 0;
    plat::Vector3 p = transform()->position();
    // A ball knocked upward passes through everything until it rises above the ball line or falls.
    // A ball lying on something is not rising: what the contacts leave of its fall can point up by a
    // hair, and switching its collider off then let it sink into its support, be pushed out and sink
    // again, step after step, and never rest.
    bool on = v.y <= MinSpeedThreshold() || p.y > m_ballLineY;
    if (m_circleCollider2D->enabled() != on) m_circleCollider2D->SetEnabled(on);
    if (m_hasWalls && (p.x > m_rightWallMaxPosX || p.x < m_leftWallMinPosX)) {
        plat::Log::Info(" Ball out of bounds, hiding entity.");
        // Through the phase's own hide, so that its table of board balls forgets the ball too.
        if (m_levelControl) m_levelControl->HideBall(SerialId());
    }
}

bool EntityBall::NudgeOffSupport() {
    if (!m_rb || m_nudges >= MaxNudges) return false;
    ++m_nudges;
    // Toward the middle of the board: off a peg's or a fence's top either way does, and a ball wedged
    // between a side wall and a fence's end comes out only that way, over the fence's end: harder each
    // time (a ball under others, or in a deeper notch). Dead in the middle, right and left in turn.
    const float middle = m_hasWalls ? (m_leftWallMinPosX + m_rightWallMaxPosX) * 0.5f
                                    : m_ballLevelManager->transform()->position().x;
    const float toMiddle = middle - transform()->position().x;
    const float side = std::fabs(toMiddle) > 1e-3f ? toMiddle : (m_nudges % 2 == 1 ? 1.0f : -1.0f);
    const float speed = NudgeSpeed * static_cast<float>(m_nudges);
    m_rb->SetVelocity({side > 0.0f ? speed : -speed, 0.0f});
    m_slowSteps = 0;
    return true;
}

void EntityBall::ClearTouchingFenceIds() {
    if (m_touchingFenceIds) m_touchingFenceIds->Clear();
}

const std::vector<std::string>* EntityBall::SolidContactTags() const {
    static const std::vector<std::string> tags{"HoldUpFence"};
    return &tags;
}

const std::vector<std::string>* EntityBall::FlaggedContactTags() const {
    static const std::vector<std::string> tags{"Ball"};
    return &tags;
}

void EntityBall::OnCollisionEnter2D(const plat::Collision2D& collision) {
    if (!m_ballLevelManager || !collision.gameObject || !m_touchingFenceIds) return;
    plat::GameObject* other = collision.gameObject;
    if (other->CompareTag("Ball")) {
        auto* ball = other->GetComponent<EntityBall>();
        if (!ball || !ball->Visible() || !ball->m_touchingFenceIds) return;
        if (ball->m_touchingFenceIds->Empty() || !m_touchingFenceIds->Empty()) return;
        // Held through the other ball: one map for both, so that a give-way clears them together.
        m_touchingFenceIds = ball->m_touchingFenceIds;
        // Held now (its map is not empty): the balls that land on it hear it. A map once filled is
        // flagged on every ball sharing it until the ball is hidden; a cleared map only costs events.
        m_circleCollider2D->SetContactFlag(true);
        int first = m_touchingFenceIds->begin()->first;
        m_ballLevelManager->ComputeBallsNumOnFence(m_ballLevelManager->FindFenceWithId(first), this, 1);
    } else if (other->CompareTag("HoldUpFence")) {
        auto* fence = other->GetComponent<EntityFence>();
        if (!fence) return;
        if (m_touchingFenceIds->TryAdd(fence->currentFenceId, true)) {
            m_circleCollider2D->SetContactFlag(true);
            plat::Vector2 v = m_rb->velocity();
            m_rb->SetVelocity({0.0f, v.y});
            m_ballLevelManager->ComputeBallsNumOnFence(fence, this, 1);
        }
    }
}

}  // namespace Varnel
