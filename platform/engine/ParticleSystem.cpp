#include "platform/engine/ParticleSystem.h"

#include <cmath>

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

void ParticleSystem::Start() {
    if (playOnAwake && !m_playing) Play();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        // A small fixed-sequence generator: effects need no game randomness, and runs stay reproducible.
        m_seed = m_seed * 1664525u + 1013904223u;
        const float angle = static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24) * 6.2831853f;
        m_particles.push_back(
            {origin, {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed, 0}, 0, startLifetime});
    }
}

void ParticleSystem::Update() {
    const float dt = World::Instance().time().elapsed;
    for (auto& p : m_particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing) return;
    m_time += dt;
    m_emitDebt += emissionRate * dt;
    const int n = static_cast<int>(m_emitDebt);
    m_emitDebt -= static_cast<float>(n);
    if (n > 0) Emit(n);
    if (m_time >= duration) {
        if (loop) {
            m_time = std::fmod(m_time, duration > 0 ? duration : 1.0f);
        } else {
            m_playing = false;
        }
    }
}

bool ParticleSystem::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "duration") return r.Read(v, duration);
    if (f == "loop") return r.Read(v, loop);
    if (f == "playOnAwake") return r.Read(v, playOnAwake);
    if (f == "startLifetime") return r.Read(v, startLifetime);
    if (f == "startSpeed") return r.Read(v, startSpeed);
    if (f == "startSize") return r.Read(v, startSize);
    if (f == "startColor") return r.Read(v, startColor);
    if (f == "emissionRate") return r.Read(v, emissionRate);
    if (f == "burstCount") return r.Read(v, burstCount);
    if (f == "sortingLayerName") return r.Read(v, sortingLayerName);
    if (f == "sortingOrder") return r.Read(v, sortingOrder);
    return Component::ReadField(f, v, r);
}

}  // namespace plat
