#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {

// An orthographic camera: `orthographicSize` is half the view height in world units; the view is
// centred on the object's position. Screen points are pixels from the bottom-left.
class Camera : public Component {
    PLAT_COMPONENT("Camera")
public:
    // The enabled camera tagged "MainCamera" (first found), or null.
    static Camera* main();

    float orthographicSize = 5.0f;
    float depth = 0.0f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    bool orthographic = true;

    float aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // Pixels per world unit.
    float pixelsPerUnit() const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
