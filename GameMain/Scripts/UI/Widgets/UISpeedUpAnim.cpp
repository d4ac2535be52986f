/*
 * Each update shifts the raw image's texture rectangle by the elapsed time and asks for its
 * vertices to be rebuilt.
 */
#include "GameMain/Scripts/UI/Widgets/UISpeedUpAnim.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RawImage.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UISpeedUpAnim);

float UISpeedUpAnim::NextOffset(float x, float elapsed, float moveSpeed) {
    x -= elapsed * moveSpeed;
    // At speed 2, 0.1 s takes -0.9 to -1.1, which restarts at 0; the overshoot is dropped. Exactly
    // -1 is kept.
    return x < -1 ? 0 : x;
}

void UISpeedUpAnim::Fields(plat::FieldVisitor& v) {
    v.Field("moveSpeed", moveSpeed);
    plat::Component::Fields(v);
}

void UISpeedUpAnim::Awake() {
    rawImage = gameObject()->GetComponent<plat::RawImage>();
}

void UISpeedUpAnim::Update() {
    plat::RawImage* image = rawImage.get();
    if (!image) return;
    const float x = NextOffset(image->uvRect.x, plat::World::Instance().time().elapsed, moveSpeed);
    image->uvRect = plat::Rect{x, 0, 1, 1};
    image->SetVerticesDirty();
}

}  // namespace Varnel
