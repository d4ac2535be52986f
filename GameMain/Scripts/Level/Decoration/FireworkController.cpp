/*
 * Plays a particle system on a key press. Start() finds it on the same object and sets its
 * sorting, and Update() goes through the public Explode().
 */
#include "GameMain/Scripts/Level/Decoration/FireworkController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(FireworkController);

void FireworkController::Start() {
    particleSystem = gameObject()->GetComponent<plat::ParticleSystem>();
    if (!particleSystem) return;
    particleSystem->sortingLayerName = "UI";
    particleSystem->sortingOrder = 1000000;
}

void FireworkController::Update() {
    if (plat::Input::GetKeyDown(plat::KeyCode::Space)) Explode();
}

void FireworkController::Explode() {
    // Does nothing until Start() has found a particle system.
    if (particleSystem) particleSystem->Play();
}

}  // namespace Varnel
