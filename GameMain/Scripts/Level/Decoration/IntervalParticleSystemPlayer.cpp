/*
 * Replays a particle system by comparing the system clock with a stored due time, which Start()
 * sets one interval ahead and Update() renews after each play.
 */
#include "GameMain/Scripts/Level/Decoration/IntervalParticleSystemPlayer.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/TemplateReader.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(IntervalParticleSystemPlayer);

namespace {

// The explicit cast is needed because fractional seconds don't convert implicitly to the clock's
// whole ticks.
std::chrono::system_clock::duration Seconds(float s) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<float>(s));
}

}  // namespace

void IntervalParticleSystemPlayer::Fields(plat::FieldVisitor& v) {
    v.Field("interval", interval);
    Component::Fields(v);
}

void IntervalParticleSystemPlayer::Start() {
    if (!particleSystemToPlay) particleSystemToPlay = gameObject()->GetComponent<plat::ParticleSystem>();
    m_NextPlayTime = std::chrono::system_clock::now() + Seconds(interval);
}

void IntervalParticleSystemPlayer::Update() {
    const auto now = std::chrono::system_clock::now();
    if (!particleSystemToPlay || now < m_NextPlayTime) return;
    particleSystemToPlay->Play();
    // Counted from now, so a long frame causes one play and no burst: due at 2 s but reached at
    // 7.5 s, the next is at 9.5 s.
    m_NextPlayTime = now + Seconds(interval);
}

}  // namespace Varnel
