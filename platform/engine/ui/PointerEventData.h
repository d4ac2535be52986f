#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace plat {

class Camera;
class GameObject;

// What a pointer event tells its receiver.
struct PointerEventData {
    Vector2 position;                          // screen pixels
    Vector2 delta;                             // since the previous sample
    Vector2 pressPosition;                     // where the press began
    Vector2 scrollDelta;                       // the wheel's turn of this frame (Input::mouseScrollDelta)
    Handle<GameObject> pointerEnter;           // the object hit now
    Handle<GameObject> pointerPress;           // the object that took the press (click receiver)
    Handle<GameObject> rawPointerPress;        // the object hit at the press
    Handle<GameObject> pointerDrag;            // the object being dragged
    Handle<GameObject> pointerCurrentRaycast;  // the graphic's object under the pointer, or null
    Camera* pressEventCamera = nullptr;        // null: overlay canvases (screen = canvas world)
    Camera* enterEventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace plat
