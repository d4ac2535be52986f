#pragma once

#include <vector>

#include "platform/core/FastCast.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerEventData.h"

namespace plat {

class GameObject;
class Graphic;
class RectTransform;

// Routes the pointer to UI: each frame's samples are raycast against the graphics of canvases with a
// GraphicRaycaster (top-most first: canvas order, then draw order), and down, up, click, enter, exit and
// drag events go to the nearest receiving object from the hit one upwards, and so does the mouse wheel's
// turn (scroll). A drag that starts on another receiver than the press cancels the click. A pointer that
// is not pressed is over nothing, as a lifted finger (what it hovered is exited, and no hit test is made);
// a frame's hit answers every question about the same point until the frame's picture or the pointer
// changes.
class EventSystem {
public:
    struct Hit {
        GameObject* gameObject;
        Graphic* graphic;
    };

    static EventSystem& Instance();

    void Process();
    void Reset();
    // Every graphic under the point that takes hits, top-most first.
    std::vector<Hit> RaycastAll(Vector2 screenPoint);
    GameObject* RaycastTop(Vector2 screenPoint);
    // Whether the pointer is over a graphic that takes hits.
    bool IsPointerOverGameObject();
    const PointerEventData& pointer() const { return m_data; }
    float dragThreshold = 10.0f;

    // The screen point at the centre of an object's rectangle.
    static Vector2 ScreenCenterOf(const RectTransform* rect);
    // Queues a press and a release at the centre of the object (for the next frame); false without one.
    static bool TapObject(GameObject* object);

    // The nearest object from `o` upwards with an active component implementing I.
    template <class I>
    static GameObject* GetEventHandler(GameObject* o);

private:
    void Sample(Vector2 position, bool held);
    void UpdateHover(GameObject* hit);
    // RaycastTop, answered again from the frame's last hit while the point and the layout generation
    // are the same (the pointer's sample and IsPointerOverGameObject share one hit test).
    GameObject* FrameHit(Vector2 point);

    PointerEventData m_data;
    bool m_held = false;
    Vector2 m_lastPosition;
    Handle<GameObject> m_hover;
    Handle<GameObject> m_downTarget;
    Handle<GameObject> m_clickTarget;
    // The frame's hit: valid for the same point, sample and layout generation.
    struct TopHit {
        bool valid = false;
        Vector2 point;
        unsigned generation = 0;
        Handle<GameObject> hit;
    } m_top;
};

}  // namespace plat

#include "platform/engine/GameObject.h"

namespace plat {

template <class I>
GameObject* EventSystem::GetEventHandler(GameObject* o) {
    for (; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (c->isActiveAndEnabled() && FastCast<I>(c.get())) return o;
        }
    }
    return nullptr;
}

}  // namespace plat
