/*
 * Runs one fence of a ball board: it reacts to balls that fall into its trigger and, for a Move
 * fence, sweeps between the board's bounds. Awake finds the parts and the board, Start sets the
 * counters, the text and the sweep limits, and Update moves the fence. A ball entering the trigger
 * first gets the reaction of the fence's kind and then goes through FenceMultiplier, whatever the
 * kind. The ball's touchedFenceIds carries the state between fences and stops one fence from
 * acting on a ball twice. Balls are hidden and created by firing events; a hold-up fence is used
 * up through UpdateHoldUpBallNumText instead of the trigger.
 */
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/BallSpawnManager.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/event/EventPool.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityFence);

namespace {

constexpr float Pi = 3.14159265358979f;

// Hands the event to the pool. With no pool nobody would take the event, so it goes straight back
// to the reference pool.
void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* pool = GameEntry::Event()) {
        pool->Fire(nullptr, e);
    } else {
        plat::ReferencePool::Release(e);
    }
}

}  // namespace

void EntityFence::Pop(plat::Transform* t, float up, float down, bool resetFirst) {
    if (!t) return;
    // On a mirrored board a text or icon is turned back by a negative x scale: the pop keeps each sign,
    // or the first ball through would leave it reading backwards.
    const plat::Vector3 s = t->localScale();
    // Only the signs are kept, not the sizes: a scale of (-1, 1, 1) grows to (-1.4, 1.4, 1.4) and
    // returns to (-1, 1, 1), while -0.8 would also end at -1. A zero counts as positive.
    const plat::Vector3 sign{s.x < 0.0f ? -1.0f : 1.0f, s.y < 0.0f ? -1.0f : 1.0f, s.z < 0.0f ? -1.0f : 1.0f};
    if (resetFirst) t->SetLocalScale(sign);
    auto seq = plat::Tween::Sequence();
    seq->Append(plat::DOScale(t, sign * 1.4f, up));
    seq->Append(plat::DOScale(t, sign, down));
}

void EntityFence::Fields(plat::FieldVisitor& v) {
    // The strings are the names the values go by outside the code, so renaming a member must leave
    // its string as it is.
    v.Enum("fenceType", fenceType,
           {{"Multiplier", FenceType::Multiplier},
            {"Move", FenceType::Move},
            {"Rebound", FenceType::Rebound},
            {"DecreaseBall", FenceType::DecreaseBall},
            {"HoldUpBall", FenceType::HoldUpBall},
            {"None", FenceType::None}});
    v.Field("ballSpawnMultiplier", ballSpawnMultiplier);
    v.Field("moveSpeed", moveSpeed);
    v.Field("forceNum", forceNum);
    v.Field("holdUpBallCapacity", holdUpBallCapacity);
    v.Field("decreaseBallNum", decreaseBallNum);
    v.Field("randomMultipleWeight", randomMultipleWeight);
    v.Field("randomDecreaseWeight", randomDecreaseWeight);
    Component::Fields(v);
}

void EntityFence::Awake() {
    plat::Transform* t = transform();
    m_mask = t->Find("FenceMask");
    m_fenceIcon = t->Find("FenceMask/Icon");
    m_fenceTextTransform = t->Find("Num");
    // The text may sit on a child of "Num" (the pop animations scale "Num" itself).
    m_fenceText = m_fenceTextTransform
                      ? m_fenceTextTransform->gameObject()->GetComponentInChildren<plat::WorldText>(true)
                      : nullptr;
    m_bonusText = t->Find("BonusText");
    m_bonusText2 = t->Find("BonusText2");
    m_fenceInner = t->Find("FenceInner");
    m_wall = t->Find("Wall");
    m_holdBallSpine = t->Find("HoldBallSpine");
    m_ballLevelManager = BallLevelManager::Current();
    m_ballSpawnManager =
        m_ballLevelManager ? m_ballLevelManager->gameObject()->GetComponent<BallSpawnManager>() : nullptr;
    // The bounds object of this board (a search of the whole world would find another board's).
    if (m_ballLevelManager) {
        std::vector<plat::Transform*> all;
        for (auto* c : m_ballLevelManager->gameObject()->GetComponentsInChildren<plat::BoxCollider2D>(true)) {
            if (c->gameObject()->CompareTag("BallLevelBounds")) {
                m_levelBounds = c->transform();
                break;
            }
        }
    }
    m_currentCollider = gameObject()->GetComponent<plat::Collider2D>();
    m_fenceContent = t->parent() ? t->parent()->parent() : nullptr;
    // Only these parts are reported when absent. The bonus texts and the hold spine may be left
    // out of a template without a message. The loop just logs; the methods that use a part check
    // it for null again.
    for (auto [part, name] : {std::pair{m_mask, "FenceMask"},
                              {m_fenceIcon, "FenceMask/Icon"},
                              {m_fenceTextTransform, "Num"},
                              {m_fenceInner, "FenceInner"},
                              {m_wall, "Wall"}}) {
        if (!part) plat::Log::Error("Fence '{}' has no child '{}'.", gameObject()->name(), name);
    }
    if (!m_levelBounds)
        plat::Log::Error("Fence '{}' finds no object tagged BallLevelBounds.", gameObject()->name());
}

void EntityFence::Start() {
    InitData();
    ComputeSweepLimits();
}

void EntityFence::InitData() {
    remainingHoldUpBallNum = holdUpBallCapacity;
    // These two replace whatever Fields read. One sweep from side to side takes 1 / moveSpeed
    // seconds, so about 1.7 to 3.3 s, and the random speed keeps several Move fences from sweeping
    // in step.
    forceNum = 12.0f;
    moveSpeed = RandomUtility::RandomFloat(0.3f, 0.6f);
    ShowTextByKind();
}

void EntityFence::ShowTextByKind() {
    switch (fenceType) {
        case FenceType::Multiplier:
        case FenceType::Move:
            UpdateFenceMultipleText();
            break;
        case FenceType::DecreaseBall:
            UpdateFenceDecreaseText();
            break;
        case FenceType::HoldUpBall:
            SetText(plat::NetFormat("{0}", holdUpBallCapacity));
            break;
        // Rebound and None have no number to show, so their text stays as the template has it.
        default:
            break;
    }
}

void EntityFence::ComputeSweepLimits() {
    // Without bounds both limits stay 0, and Update then holds a Move fence at x = 0.
    if (!m_levelBounds) return;
    auto* boundsBox = m_levelBounds->gameObject()->GetComponent<plat::BoxCollider2D>();
    if (!boundsBox) return;
    plat::Bounds b = boundsBox->bounds();
    float fenceWidth = 0.0f, wallWidth = 0.0f;
    if (auto* box = gameObject()->GetComponent<plat::BoxCollider2D>()) fenceWidth = box->bounds().size().x;
    if (m_wall) {
        if (auto* capsule = m_wall->gameObject()->GetComponent<plat::CapsuleCollider2D>())
            wallWidth = capsule->bounds().size().x;
    }
    // The limits are for the fence's centre, so half its full width is taken off each side, with
    // the one measured wall counted for both ends. A fence 2 wide with walls of 0.2 in bounds from
    // -4 to 4 gets 1.2 off, and sweeps from -2.8 to 2.8.
    float halfSpan = (fenceWidth + 2.0f * wallWidth) * 0.5f;
    m_leftBoundsPosX = b.min().x + halfSpan;
    m_rightBoundsPosX = b.max().x - halfSpan;
}

void EntityFence::Update() {
    if (fenceType != FenceType::Move || !isMoving) return;
    // The position comes from the world's time and is not added up frame by frame, so uneven
    // frames cause no drift.
    double t = plat::World::Instance().time().time * moveSpeed;
    // Ping-pong between 0 and 1.
    double u = std::fmod(t, 2.0);
    // The second half of each period runs backwards: t = 2.3 gives 0.3 on the way out, t = 1.5
    // gives 0.5 on the way back.
    float p = static_cast<float>(u <= 1.0 ? u : 2.0 - u);
    plat::Vector3 pos = transform()->position();
    transform()->SetPosition({m_leftBoundsPosX + (m_rightBoundsPosX - m_leftBoundsPosX) * p, pos.y, 0.0f});
}

void EntityFence::SetText(const std::string& text) {
    if (m_fenceText) m_fenceText->SetText(text);
}

void EntityFence::UpdateFenceMultipleText() {
    SetText(plat::NetFormat("x{0}", ballSpawnMultiplier));
}

void EntityFence::UpdateFenceDecreaseText() {
    SetText(plat::NetFormat("-{0}", decreaseBallNum));
}

void EntityFence::UpdateFenceInnerBg() {
    if (!m_fenceInner) return;
    auto* renderer = m_fenceInner->gameObject()->GetComponent<plat::SpriteRenderer>();
    if (!renderer) return;
    // Fractions are cut off and 8 is the highest background: 2.5 uses "ui_tiao_2", 11 uses
    // "ui_tiao_8". If the sprite is not found, the old one stays.
    int n = ballSpawnMultiplier >= 8.0f ? 8 : static_cast<int>(ballSpawnMultiplier);
    if (const plat::Sprite* s = SpriteLoadManage::Sprite("BallLevel", plat::NetFormat(FenceBg, n)))
        renderer->sprite = s;
}

void EntityFence::UpgradeFence(float count) {
    // The count is added, not multiplied: x2 upgraded by 1 becomes x3. Text and background both
    // depend on the multiplier, so both are refreshed.
    ballSpawnMultiplier += count;
    UpdateFenceMultipleText();
    UpdateFenceInnerBg();
}

// Unit vector for an angle in degrees, counter-clockwise from the right: 90 points straight up.
plat::Vector2 EntityFence::AngleToVector2(float angle) {
    float r = angle * Pi / 180.0f;
    return {std::cos(r), std::sin(r)};
}

void EntityFence::OnTriggerEnter2D(plat::Collider2D* other) {
    if (!other->CompareTag("Ball")) return;
    auto* ball = other->gameObject()->GetComponent<EntityBall>();
    if (!ball || !ball->Visible()) return;
    // Only a falling or still ball counts, so one thrown up by a Rebound fence passes the fences
    // above it untouched. An id already in the ball's list, with either value, means this fence is
    // done with it.
    if (ball->rb()->velocity().y > 0.0f || ball->touchedFenceIds().ContainsKey(currentFenceId)) return;
    if (m_mask && m_mask->gameObject()->activeSelf()) m_mask->gameObject()->SetActive(false);
    switch (fenceType) {
        case FenceType::DecreaseBall:
            PopText();
            Swallow(ball);
            break;
        case FenceType::Rebound:
            PopIcon();
            Rebound(ball);
            break;
        case FenceType::Move:
            // The first ball stops the sweep, and nothing in this class starts it again. The ball
            // is still multiplied below.
            isMoving = false;
            break;
        default:
            break;
    }
    // After a rebound this returns at its first check, because the ball now moves up.
    FenceMultiplier(ball);
}

void EntityFence::Swallow(EntityBall* ball) {
    Fire(HideBallEventArgs::Create(ball->SerialId()));
    decreaseBallNum -= 1.0f;
    UpdateFenceDecreaseText();
    // The number counts balls still to swallow: 3 is used up by the third ball, and so is 2.5. The
    // fence then becomes None, which has no reaction of its own.
    if (decreaseBallNum <= 0.0f) {
        HideFence();
        fenceType = FenceType::None;
    }
}

void EntityFence::Rebound(EntityBall* ball) {
    float x = transform()->localPosition().x;
    // The throw is in world space, while a mirrored board turns local x around. With the sign
    // flipped, a fence left of the middle still throws to the right (60 to 90 degrees) and one on
    // the right throws to the left.
    if (m_ballLevelManager && m_ballLevelManager->IsMirrored()) x = -x;
    int angle = x < 0.0f   ? RandomUtility::RandomInt(60, 90)
                : x > 0.0f ? RandomUtility::RandomInt(90, 120)
                           : RandomUtility::RandomInt(80, 100);
    reboundDirection = AngleToVector2(static_cast<float>(angle));
    auto& touched = ball->touchedFenceIds();
    // The passed fences are forgotten so that they act again when the ball falls back through
    // them. Ids stored as false stay, so each rebounding fence throws a ball only once. The ids
    // are gathered first because removing them inside the loop would disturb the iteration.
    std::vector<int> passed;
    for (const auto& [id, value] : touched) {
        if (value) passed.push_back(id);
    }
    for (int id : passed) touched.Remove(id);
    touched.TryAdd(currentFenceId, false);
    float length = reboundDirection.magnitude();
    plat::Vector2 unit = length > 0.0f ? reboundDirection * (1.0f / length) : plat::Vector2{0.0f, 1.0f};
    // The old velocity is replaced, not added to, so every ball leaves at speed forceNum however
    // fast it fell.
    ball->rb()->SetVelocity(unit * forceNum);
}

void EntityFence::FenceMultiplier(EntityBall* ball) {
    plat::Rigidbody2D* rb = ball->rb();
    if (rb->velocity().y > 0.0f) return;
    // TryAdd both tests and marks the ball, so a second entry ends here.
    if (!ball->touchedFenceIds().TryAdd(currentFenceId, true)) return;
    plat::Vector2 v = rb->velocity();
    // Slows the fall: -5 becomes -2, and a ball slower than 3 even hops up a little. The copies
    // below take this new vertical speed.
    rb->SetVelocity({v.x, v.y + 3.0f});
    if (fenceType != FenceType::Multiplier && fenceType != FenceType::Move) return;
    if (plat::SoundModule* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, EnumSound::Sound_UI_BallMulti);
    PopText();
    PopBonusTexts();
    // The copies inherit the fences that already threw the ball, so these don't throw the copies
    // again. A pointer to this local vector would dangle after the return, so the list goes to the
    // manager and the pointer it gives back travels with the event.
    std::vector<int> rebound;
    for (const auto& [id, value] : ball->touchedFenceIds()) {
        if (!value) rebound.push_back(id);
    }
    const std::vector<int>* list =
        m_ballLevelManager ? m_ballLevelManager->KeepReboundList(std::move(rebound)) : nullptr;
    plat::Vector3 p = ball->transform()->position();
    float r = ball->Radius();
    float vy = rb->velocity().y;
    // The ball itself counts as one: x2 makes one copy, x1 none, and x2.5 makes two, because a
    // fraction rounds up.
    for (int i = 0; static_cast<float>(i) < ballSpawnMultiplier - 1.0f; ++i) {
        // Each copy appears up and to the right of the ball, 1.2 to 2 radii from its centre, so
        // never on the very same spot.
        float a = RandomUtility::RandomFloat(0.0f, Pi * 0.5f);
        float d = RandomUtility::RandomFloat(1.2f * r, 2.0f * r);
        plat::Vector2 at{p.x + std::cos(a) * d, p.y + std::sin(a) * d};
        Fire(SpawnBallEventArgs::Create(at, vy, const_cast<std::vector<int>*>(list), currentFenceId, false));
    }
}

void EntityFence::UpdateHoldUpBallNumText(int count, EntityBall* /*ball*/) {
    remainingHoldUpBallNum -= count;
    SetText(plat::NetFormat("{0}", remainingHoldUpBallNum));
    plat::SpriteRenderer* inner =
        m_fenceInner ? m_fenceInner->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr;
    if (inner && holdUpBallCapacity > 0) {
        // The background fades as room runs out: 4 left of 10 gives an alpha of 0.4.
        inner->color.a = static_cast<float>(remainingHoldUpBallNum) / static_cast<float>(holdUpBallCapacity);
    }
    if (remainingHoldUpBallNum <= 0) {
        HideFence();
        // With the collider off the fence supports nothing. Balls that still listed its id would
        // go on counting as held.
        if (m_ballLevelManager) m_ballLevelManager->ClearBallTouchingFenceIds(currentFenceId);
        // The part is hidden by now, so restoring full alpha doesn't show; it only keeps the
        // sprite from staying transparent.
        if (inner) inner->color.a = 1.0f;
    }
}

void EntityFence::HideFence() {
    // Only the collider and the visible parts go off. The fence object stays active, since the
    // hold animation plays on one of its children.
    if (m_currentCollider) m_currentCollider->SetEnabled(false);
    for (plat::Transform* part : {m_fenceInner, m_fenceTextTransform, m_fenceIcon}) {
        if (part) part->gameObject()->SetActive(false);
    }
    if (fenceType != FenceType::HoldUpBall || !m_holdBallSpine) return;
    m_holdBallSpine->gameObject()->SetActive(true);
    auto* spine = m_holdBallSpine->gameObject()->GetComponent<plat::SkeletonAnimation>();
    if (!spine || !spine->skeletonData()) {
        m_holdBallSpine->gameObject()->SetActive(false);
        return;
    }
    plat::TrackEntryHandle entry = spine->state().SetAnimation(0, "animation", false);
    plat::Handle<plat::GameObject> spineObject = m_holdBallSpine->gameObject();
    if (entry) {
        // The callback runs later, when the object may be gone, so it holds a handle and checks it
        // instead of keeping a raw pointer.
        entry->Complete.Bind(this, [spineObject](plat::TrackEntry&) {
            if (plat::GameObject* o = spineObject.get()) o->SetActive(false);
        });
    }
}

void EntityFence::PopText() {
    Pop(m_fenceTextTransform, 0.1f, 0.2f, true);
}

void EntityFence::PopIcon() {
    Pop(m_fenceIcon, 0.1f, 0.2f, true);
}

void EntityFence::PopBonusTexts() {
    // The two bonus texts pop as a pair or not at all, and start from the scale they have at that
    // moment.
    if (!m_bonusText || !m_bonusText2) return;
    Pop(m_bonusText, 0.2f, 0.2f, false);
    Pop(m_bonusText2, 0.2f, 0.2f, false);
}

}  // namespace Varnel
