#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {

// Emits simple particles (dots that fly out, fade and shrink) for `duration` seconds, looping or not.
// Drawn in the world with its renderer's sorting layer and order.
class ParticleSystem : public Component {
    PLAT_COMPONENT("ParticleSystem")
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::white();
    float emissionRate = 20.0f;  // per second
    int burstCount = 0;          // emitted at once when it starts playing
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Play();
    // Stops emitting; particles alive finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    bool isPlaying() const { return m_playing; }
    // Playing or still showing particles.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    float time() const { return m_time; }
    const std::vector<Particle>& particles() const { return m_particles; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Emit(int count);
    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_started = false;
    float m_time = 0.0f;
    float m_emitDebt = 0.0f;
    unsigned m_seed = 12345;
};

}  // namespace plat
