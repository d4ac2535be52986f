/*
 * Sets the zoom and position of the battle camera. Awake looks up the camera that Start and
 * SetCamera size, while the move methods tween the transform and the set and reset methods place
 * it at once.
 */
#include "GameMain/Scripts/Camera/CameraControl.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(CameraControl);

// The orthographic size is half the visible height in world units. A 1080 x 2340 screen gives 750
// / 1080 * 2340 * 0.5 / 100 = 8.125. A width of zero or less can not be divided by and gets a
// fixed size.
float CameraControl::OrthographicSizeFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 7.8f;
    return 750.0f / static_cast<float>(screenWidth) * static_cast<float>(screenHeight) * 0.5f / 100.0f;
}

void CameraControl::Awake() {
    mainCamera = gameObject()->GetComponent<plat::Camera>();
}

void CameraControl::Start() {
    if (mainCamera)
        mainCamera->orthographicSize = OrthographicSizeFor(plat::Screen::width(), plat::Screen::height());
}

// The target is relative to the height at the call, so MoveUpCamera leads back to the starting
// height only after this move has ended.
void CameraControl::MoveDownCamera() {
    plat::Transform* t = transform();
    plat::DOMoveY(t, t->position().y - BallLevelDrop, 0.5f)->SetEase(plat::Ease::Linear);
}

void CameraControl::MoveUpCamera() {
    plat::Transform* t = transform();
    plat::DOMoveY(t, t->position().y + BallLevelDrop, 0.5f)->SetEase(plat::Ease::Linear);
}

void CameraControl::MoveForwardCamera(float distance) {
    plat::Transform* t = transform();
    plat::DOMoveX(t, t->position().x + distance, 0.8f)->SetEase(plat::Ease::InOutQuad);
}

void CameraControl::ResetCameraPosition() {
    plat::Transform* t = transform();
    // Only z is kept, as it is the camera's distance from the scene.
    t->SetPosition({0.0f, 0.0f, t->position().z});
}

void CameraControl::SetCameraPosition(float x) {
    plat::Transform* t = transform();
    t->SetPosition({x, 0.0f, t->position().z});
}

void CameraControl::SetCamera(float xSize, float deltaHeight, float battlingHeight) {
    if (!mainCamera || plat::Screen::width() <= 0 || deltaHeight == 0.0f) return;
    const float w = static_cast<float>(plat::Screen::width()), h = static_cast<float>(plat::Screen::height());
    // The larger size wins, so both demands fit: xSize units across the screen, and battlingHeight
    // units within deltaHeight pixels. On 1080 x 1920 with 7.5, 960 and 8 the candidates are 6.67
    // and 8, and 8 is used.
    mainCamera->orthographicSize = std::max(xSize / w * h * 0.5f, h / deltaHeight * battlingHeight * 0.5f);
}

}  // namespace Varnel
