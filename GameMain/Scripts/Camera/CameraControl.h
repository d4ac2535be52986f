#pragma once

#include "platform/engine/Component.h"

namespace plat {
class Camera;
}

namespace Varnel {

// The battle camera: sized to show 7.5 world units across whatever the screen, moved down to a ball board
// and back, forward with the hero, and reset.
class CameraControl : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.CameraControl")

    static constexpr float BallLevelDrop = 7.88f;
    static inline bool isShakeCamera = false;

    void MoveDownCamera();
    void MoveUpCamera();
    void MoveForwardCamera(float distance);
    void ResetCameraPosition();
    void SetCameraPosition(float x);
    void SetCamera(float xSize, float deltaHeight, float battlingHeight);
    // 750 reference pixels at 100 pixels a unit across, for a screen of the given size.
    static float OrthographicSizeFor(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Start() override;

private:
    plat::Camera* mainCamera = nullptr;
};

}  // namespace Varnel
