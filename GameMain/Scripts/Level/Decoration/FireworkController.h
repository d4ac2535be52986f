#pragma once

#include "platform/engine/Component.h"

namespace plat {
class ParticleSystem;
}

namespace Varnel {

// A firework burst drawn above everything; the Space key sets it off.
class FireworkController : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.FireworkController")

    void Explode();

protected:
    void Start() override;
    void Update() override;

private:
    plat::ParticleSystem* particleSystem = nullptr;
};

}  // namespace Varnel
