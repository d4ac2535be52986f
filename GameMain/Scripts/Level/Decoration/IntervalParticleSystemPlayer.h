#pragma once

#include <chrono>

#include "platform/engine/Component.h"

namespace plat {
class ParticleSystem;
}

namespace Varnel {

// Replays a particle effect every `interval` seconds of wall-clock time (also while the game is paused).
class IntervalParticleSystemPlayer : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.IntervalParticleSystemPlayer")

    plat::ParticleSystem* particleSystemToPlay = nullptr;  // its own object's when left unset
    float interval = 2.0f;

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    std::chrono::system_clock::time_point m_NextPlayTime;
};

}  // namespace Varnel
