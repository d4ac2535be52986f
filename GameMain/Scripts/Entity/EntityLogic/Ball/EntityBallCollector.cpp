/*
 * Turns each visible ball that leaves the cup's trigger into a hide event, a higher count, a
 * fuller cup, a short shake and one more ball for the player. Awake finds the template's children
 * and records how the full fill is laid out; Start then zeroes the count and empties the fill, so
 * Awake has to run first. Any child the template lacks is skipped by a null check, and the
 * counting goes on without it.
 */
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBallCollector.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/HideBallEventArgs.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/event/EventPool.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityBallCollector);

void EntityBallCollector::Awake() {
    m_collectedBallsText = gameObject()->GetComponentInChildren<plat::WorldText>(true);
    if (GameEntry::Data()) m_dataPlayer = GameEntry::Data()->GetData<Data::DataPlayer>();
    if (plat::Transform* t = transform()->Find("CollectParticles")) m_collectedAnim = t->gameObject();
    if ((m_fill = transform()->Find("CupFill"))) {
        m_fullScale = m_fill->localScale();
        m_fullPos = m_fill->localPosition();
        auto* r = m_fill->gameObject()->GetComponent<plat::SpriteRenderer>();
        // 0 without a sprite: ShowFill then scales the fill but leaves its position alone.
        m_fullHeight = r && r->sprite ? r->sprite->worldSize().y * m_fullScale.y : 0.0f;
    }
}

float EntityBallCollector::FillLevel(int balls) {
    if (balls <= 0) return 0.0f;
    // 5 balls give 5/30, which is 2 of the 12 steps; 25 give exactly 6. One ball gives 1/26, which
    // would round to no step at all.
    const float level = static_cast<float>(balls) / static_cast<float>(balls + HalfFullBalls);
    // At least one step for the first ball; steps keep the drawn sizes (each a texture) few.
    return std::max(1.0f, std::round(level * FillSteps)) / FillSteps;
}

void EntityBallCollector::ShowFill(float level) {
    m_shownFill = m_fill ? level : 0.0f;
    if (!m_fill) return;
    m_fill->gameObject()->SetActive(level > 0.0f);
    // From the cup's bottom up.
    m_fill->SetLocalScale({m_fullScale.x, m_fullScale.y * level, m_fullScale.z});
    // Scaling shrinks a centred sprite from both ends, so its centre drops by half the lost
    // height: a fill 2 high at level 0.25 moves down 0.75 and its bottom edge stays put.
    m_fill->SetLocalPosition({m_fullPos.x, m_fullPos.y - m_fullHeight * (1.0f - level) * 0.5f, m_fullPos.z});
}

void EntityBallCollector::Start() {
    m_collectedBallsCount = 0;
    if (m_collectedBallsText) m_collectedBallsText->SetText("0");
    m_originalPos = transform()->position();
    if (m_collectedAnim) m_collectedAnim->SetActive(false);
    ShowFill(0.0f);
}

void EntityBallCollector::OnTriggerExit2D(plat::Collider2D* other) {
    if (!other->CompareTag("Ball")) return;
    if (plat::SoundModule* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, EnumSound::Sound_UI_BallGet);
    auto* ball = other->gameObject()->GetComponent<EntityBall>();
    // A ball already hidden stops here, so the exit its hiding may raise fires no second hide
    // event and adds no count.
    if (!ball || !ball->Visible()) return;
    if (plat::EventPool* pool = GameEntry::Event())
        pool->Fire(this, HideBallEventArgs::Create(ball->SerialId()));
    CollectBall();
    StartParticles();
}

void EntityBallCollector::CollectBall() {
    ++m_collectedBallsCount;
    if (m_collectedBallsText) m_collectedBallsText->SetText(plat::NetFormat("{0}", m_collectedBallsCount));
    ShowFill(FillLevel(m_collectedBallsCount));
    // Balls can arrive faster than the 0.1 s shake ends. Starting again from the recorded position
    // keeps interrupted shakes from adding up and moving the cup away.
    transform()->SetPosition(m_originalPos);
    plat::DOKill(transform());
    plat::DOShakePosition(transform(), 0.1f, {0.0f, 0.05f, 0.0f}, 5, 90.0f, false, true);
    if (plat::EventPool* pool = GameEntry::Event())
        pool->Fire(this, CollectedBallEventArgs::Create(1, false, false));
    if (m_dataPlayer) m_dataPlayer->AddBall(BIorF(1));
}

void EntityBallCollector::StartParticles() {
    // Already showing means already looping: later balls must not restart the animation.
    if (!m_collectedAnim || m_collectedAnim->activeSelf()) return;
    m_collectedAnim->SetActive(true);
    auto* spine = m_collectedAnim->GetComponent<plat::SkeletonAnimation>();
    if (spine && spine->skeletonData()) spine->state().SetAnimation(0, "animation", true);
}

}  // namespace Varnel
