/*
 * Simulates particles that fly from the object's position in pseudo-random directions until their
 * lifetime ends. Play resets the clock and fires the burst, Update moves the living particles and
 * emits more while playing, and both create them through Emit.
 */
#include "platform/engine/ParticleSystem.h"

#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"

namespace plat {

PLAT_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    m_playing = true;
    m_time = 0.0f;
    m_emitDebt = 0.0f;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

// A Play called before Start stands; calling it again here would fire the burst twice.
void ParticleSystem::Start() {
    if (playOnAwake && !m_playing) Play();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        // A small fixed-sequence generator: effects need no game randomness, and runs stay reproducible.
        m_seed = m_seed * 1664525u + 1013904223u;
        // For a 32-bit seed, the shifted value over 2^24 is a fraction of a turn, from 0 to just
        // under 1, scaled to radians.
        const float angle = static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24) * 6.2831853f;
        m_particles.push_back(
            {origin, {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed, 0}, 0, startLifetime});
    }
}

// Living particles move before new ones are emitted, so a new one keeps age 0 and its origin for
// this frame. After a Stop that doesn't clear, the rest fly on until they expire.
void ParticleSystem::Update() {
    const float dt = World::Instance().time().elapsed;
    for (auto& p : m_particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing) return;
    m_time += dt;
    // Fractions carry over: at rate 10 and a 0.25 s frame, 2.5 are owed, 2 go out and 0.5 stays,
    // so the next such frame emits 3.
    m_emitDebt += emissionRate * dt;
    const int n = static_cast<int>(m_emitDebt);
    m_emitDebt -= static_cast<float>(n);
    if (n > 0) Emit(n);
    if (m_time >= duration) {
        if (loop) {
            // Keeps the overshoot: 5.25 with duration 5 becomes 0.25. The 1 replaces a duration of
            // 0 or less, since fmod by zero gives NaN.
            m_time = std::fmod(m_time, duration > 0 ? duration : 1.0f);
        } else {
            m_playing = false;
        }
    }
}

void ParticleSystem::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("emissionRate", emissionRate);
    v.Field("burstCount", burstCount);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
    Component::Fields(v);
}

}  // namespace plat
