/*
 * Turns the frame's pointer samples and wheel movement into handler calls on UI objects. Process
 * hands each sample to Sample, which finds the object under a pressed pointer, updates the hover
 * chain, then runs the press, drag or release branch according to the new and the previous held
 * state. One PointerEventData, m_data, carries positions, targets and drag state from press to
 * release and is passed to each handler. Targets that must outlast a sample are kept in handles,
 * because handlers may destroy objects in between.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/FastCast.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasOrder.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {

namespace {
// Calls `fn` on every active component of `o` implementing I (the list may change as they run).
template <class I, class F>
void Send(GameObject* o, F fn) {
    if (!o) return;
    // Handles are taken before the first call and tested again before each one, so a component
    // that an earlier handler destroyed or disabled is skipped.
    Handle<GameObject> keep(o);
    std::vector<Handle<Component>> targets;
    for (auto& c : o->components()) {
        if (c->isActiveAndEnabled() && FastCast<I>(c.get())) targets.emplace_back(c.get());
    }
    for (auto& h : targets) {
        Component* c = h.get();
        if (!c || !keep || !c->isActiveAndEnabled()) continue;
        fn(*FastCast<I>(c));
    }
}
}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem e;
    return e;
}

// Drops press, drag and hover state without sending up, exit or end-drag events. m_lastPosition is
// kept, so the next sample still measures its delta from the last point seen.
void EventSystem::Reset() {
    m_data = PointerEventData{};
    m_held = false;
    m_hover.Reset();
    m_downTarget.Reset();
    m_clickTarget.Reset();
    m_top = {};
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 sp) {
    // Hits see the layout the screen shows.
    LayoutRebuilder::RebuildDirty();
    std::vector<Hit> hits;
    auto entries = CanvasOrder::Collect();
    // Collect lists the graphics from back to front, so walking it in reverse puts the top-most
    // hit first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        if (it->clipped && !it->clip.Contains(sp)) continue;
        Canvas* canvas = g->canvas();
        if (!canvas) continue;
        auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
        // Graphics of a canvas without an active raycaster are passed over, so they do not block
        // what lies beneath them.
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        if (g->Raycast(sp, nullptr)) hits.push_back({g->gameObject(), g});
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 sp) {
    auto hits = RaycastAll(sp);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

GameObject* EventSystem::FrameHit(Vector2 sp) {
    // Pending layout changes are applied before the generation is compared; otherwise a hit made
    // on the old layout could be returned.
    LayoutRebuilder::RebuildDirty();
    if (m_top.valid && m_top.point == sp && m_top.generation == RectTransform::LayoutGeneration())
        return m_top.hit.get();
    GameObject* top = RaycastTop(sp);
    m_top.valid = true;
    m_top.point = sp;
    // Read after the raycast, which can itself rebuild the layout.
    m_top.generation = RectTransform::LayoutGeneration();
    m_top.hit.Reset(top);
    return top;
}

bool EventSystem::IsPointerOverGameObject() {
    const Vector3 p = Input::mousePosition();
    return FrameHit({p.x, p.y}) != nullptr;
}

void EventSystem::Process() {
    // Without this, a frame with no samples could answer from the previous frame's hit.
    m_top.valid = false;
    // Samples run in order, so a press and a release that arrive in the same frame both take
    // effect.
    for (auto& s : Input::FramePointerEvents()) Sample(s.position, s.held);
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x == 0 && wheel.y == 0) return;
    // The wheel goes to the nearest receiver under the pointer, as a drag would.
    const Vector3 at = Input::mousePosition();
    m_data.position = {at.x, at.y};
    m_data.scrollDelta = wheel;
    // The wheel needs its own hit test, since Sample makes none for a pointer that is not pressed.
    GameObject* target = GetEventHandler<IScrollHandler>(RaycastTop(m_data.position));
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(m_data); });
    // Cleared so that later events do not carry this turn of the wheel.
    m_data.scrollDelta = {};
}

void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = m_hover.get();
    if (old == hit) return;
    // Exit what is no longer under the pointer, enter what now is (ancestors shared by both stay).
    auto chain = [](GameObject* o) {
        std::vector<GameObject*> c;
        for (; o; o = o->parent()) c.push_back(o);
        return c;
    };
    // Both chains run from the object to its root, and each loop stops at the first shared
    // ancestor. Moving from C to its sibling D under B exits only C and enters only D.
    auto oldChain = chain(old), newChain = chain(hit);
    for (GameObject* o : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) break;
        Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(m_data); });
    }
    // Switched between the two loops: exit handlers still see the old pointerEnter, enter handlers
    // the new one.
    m_hover.Reset(hit);
    m_data.pointerEnter.Reset(hit);
    for (GameObject* o : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) break;
        Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_data); });
    }
}

void EventSystem::Sample(Vector2 pos, bool held) {
    m_data.delta = pos - m_lastPosition;
    m_data.position = pos;
    m_lastPosition = pos;
    m_data.used = false;
    m_top.valid = false;
    if (!held && !m_held) {
        // Not pressed: as a finger lifted, the pointer is over nothing, and no hit test is made. The
        // layout is brought up to date as the hit test would.
        LayoutRebuilder::RebuildDirty();
        m_data.pointerCurrentRaycast.Reset();
        UpdateHover(nullptr);
        return;
    }
    // A release is hit-tested too, because the click depends on the object under the pointer at
    // that moment.
    GameObject* hit = FrameHit(pos);
    m_data.pointerCurrentRaycast.Reset(hit);
    UpdateHover(hit);

    if (held && !m_held) {
        m_held = true;
        m_data.pressPosition = pos;
        m_data.rawPointerPress.Reset(hit);
        m_data.eligibleForClick = true;
        m_data.dragging = false;
        // The pointer may have jumped here while it was lifted, so that distance is not reported
        // as movement.
        m_data.delta = {};
        GameObject* down = GetEventHandler<IPointerDownHandler>(hit);
        GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
        m_downTarget.Reset(down);
        m_clickTarget.Reset(click);
        // An object with only a click handler still becomes pointerPress, which lets the drag
        // branch compare it with the drag target.
        m_data.pointerPress.Reset(down ? down : click);
        m_data.pointerDrag.Reset(GetEventHandler<IDragHandler>(hit));
        Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(m_data); });
        Send<IInitializePotentialDragHandler>(
            m_data.pointerDrag.get(),
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_data); });
        return;
    }
    if (held && m_held) {
        GameObject* drag = m_data.pointerDrag.get();
        // The distance is the straight line from the press point, not the path travelled. With a
        // threshold of 10, a press at (100, 100) and a move to (106, 108) give exactly 10 and
        // start the drag. OnBeginDrag and the first OnDrag then come from the same sample.
        if (drag && !m_data.dragging && Vector2::Distance(pos, m_data.pressPosition) >= dragThreshold) {
            m_data.dragging = true;
            Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(m_data); });
            // When the press and drag targets are the same object the click stays possible, and a
            // release over it still clicks.
            if (m_data.pointerPress.get() != drag) {
                // The drag belongs to something else (a scroll list under a button): no click.
                Send<IPointerUpHandler>(m_downTarget.get(),
                                        [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
                m_data.eligibleForClick = false;
                // The down receiver has just had its up event; clearing it keeps the release from
                // sending a second one.
                m_downTarget.Reset();
                m_data.pointerPress.Reset();
            }
        }
        if (m_data.dragging && drag) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(m_data); });
        return;
    }
    if (!held && m_held) {
        m_held = false;
        // Up, click and end-drag go out in this order while m_data still names the drag target;
        // the targets are cleared only afterwards.
        Send<IPointerUpHandler>(m_downTarget.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
        GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
        // The receivers are compared, not the graphics hit: a press on a button's label and a
        // release on its icon both lead to the button and count as a click.
        if (m_data.eligibleForClick && click && click == m_clickTarget.get()) {
            ++m_data.clickCount;
            Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(m_data); });
        }
        if (m_data.dragging) {
            Send<IEndDragHandler>(m_data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(m_data); });
        }
        m_data.dragging = false;
        m_data.eligibleForClick = false;
        m_data.pointerPress.Reset();
        m_data.pointerDrag.Reset();
        m_downTarget.Reset();
        m_clickTarget.Reset();
    }
}

Vector2 EventSystem::ScreenCenterOf(const RectTransform* rect) {
    if (!rect) return {};
    const Rect r = rect->rect();
    const Vector3 c = rect->TransformPoint({r.center().x, r.center().y, 0});
    return {c.x, c.y};
}

bool EventSystem::TapObject(GameObject* object) {
    if (!object || !object->rectTransform()) return false;
    // The centre is read after pending layout is applied, or the tap could land where the object
    // used to be. Only a point is queued, so a graphic covering the object there receives the tap
    // instead.
    LayoutRebuilder::RebuildDirty();
    Input::QueueTap(ScreenCenterOf(object->rectTransform()));
    return true;
}

}  // namespace plat
