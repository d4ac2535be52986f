/*
 * Maps points between world, screen and viewport space with one scale, pixels per unit, placing
 * the object's position at the screen's centre. The viewport conversions to and from world space
 * go through the screen ones, so the mapping itself lives in one pair of inverse functions.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    // The tag search skips inactive objects, so just the component's enabled flag is left to
    // check.
    for (GameObject* o : GameObject::FindGameObjectsWithTag("MainCamera")) {
        if (auto* c = o->GetComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::pixelsPerUnit() const {
    // A height of 1000 pixels with size 5 gives 1000 / 10 = 100; a size of zero or less falls back
    // to 1.
    return orthographicSize > 0 ? static_cast<float>(Screen::height()) / (2.0f * orthographicSize) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Vector3 c = transform()->position();
    const float ppu = pixelsPerUnit();
    // z becomes the unscaled offset from the camera, which ScreenToWorldPoint adds back.
    return {(w.x - c.x) * ppu + Screen::width() * 0.5f, (w.y - c.y) * ppu + Screen::height() * 0.5f,
            w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const Vector3 c = transform()->position();
    const float ppu = pixelsPerUnit();
    return {(s.x - Screen::width() * 0.5f) / ppu + c.x, (s.y - Screen::height() * 0.5f) / ppu + c.y,
            s.z + c.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    return ScreenToViewportPoint(WorldToScreenPoint(w));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint({v.x * Screen::width(), v.y * Screen::height(), v.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / Screen::width(), s.y / Screen::height(), s.z};
}

void Camera::Fields(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("depth", depth);
    v.Field("backgroundColor", backgroundColor);
    v.Field("orthographic", orthographic);
    Component::Fields(v);
}

}  // namespace plat
