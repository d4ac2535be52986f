/*
 * Fits root canvases to the screen and answers questions that depend on the objects above a UI
 * element. Canvases enter a shared registry when constructed and leave it when destroyed, and
 * UpdateRootCanvases goes through that list, asking each root's CanvasScaler for a scale. Canvas
 * parents and CanvasGroup effects are found by walking up the hierarchy on every call; nothing is
 * cached, so reparenting or disabling a component takes effect at the next query.
 */
#include "platform/engine/ui/Canvas.h"

#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Canvas);
PLAT_REGISTER_COMPONENT(CanvasScaler);
PLAT_REGISTER_COMPONENT(CanvasGroup);
PLAT_REGISTER_COMPONENT(GraphicRaycaster);

// The search starts at the parent object and passes over disabled canvases, so disabling a canvas
// can make the ones below it roots.
Canvas* Canvas::parentCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// The loop cannot run past the top: a canvas without a parent canvas is a root, and a root sorts
// on its own. For a plain canvas inside an overriding one inside a root, the result is the
// overriding one.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->SortsOnItsOwn()) c = c->parentCanvas();
    return c;
}

int Canvas::sortingOrder() const {
    return m_sortingOrder;
}

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// In a scene the world holds (what a walk from the scenes' roots reaches).
bool InWorld(const GameObject* o) {
    while (o->parent()) o = o->parent();
    const Scene* scene = o->scene();
    if (!scene) return false;
    for (auto& s : World::Instance().scenes()) {
        if (s.get() == scene) return true;
    }
    return false;
}
}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    auto& all = Registry();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == this) {
            // Fills the gap with the last entry instead of shifting the rest, which is why the
            // list has no fixed order.
            all[i] = all.back();
            all.pop_back();
            break;
        }
    }
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::UpdateRootCanvases() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Each enabled canvas without an enabled canvas above it, active or not; nested ones follow their
    // root. Canvases are few, the objects of a scene many: no walk over the scene.
    for (Canvas* c : Registry()) {
        GameObject* o = c->gameObject();
        // The last test lets only the canvas that GetComponent returns drive the object's
        // rectangle, so two canvases on one object do not both write it.
        if (!o || c->IsDestroyed() || !c->enabled() || o->GetComponent<Canvas>() != c) continue;
        if (c->parentCanvas() || !InWorld(o)) continue;
        auto* scaler = o->GetComponent<CanvasScaler>();
        // ComputeScale answers 1 for sizes or factors that are not positive, which keeps the
        // divisions below away from zero. At 1920x1080 with a scale of 1.5 the rectangle becomes
        // 1280x720.
        const float s = scaler && scaler->enabled() ? scaler->ComputeScale(w, h) : 1.0f;
        c->m_scaleFactor = s;
        if (auto* rt = o->rectTransform()) {
            const Vector2 size{w / s, h / s};
            // Compares first, so the setters are not called every frame for a canvas that already
            // fits.
            if (rt->sizeDelta() != size || rt->localScale() != Vector3(s, s, 1) ||
                rt->pivot() != Vector2(0.5f, 0.5f)) {
                rt->SetAnchorMin({0.5f, 0.5f});
                rt->SetAnchorMax({0.5f, 0.5f});
                rt->SetPivot({0.5f, 0.5f});
                rt->SetSizeDelta(size);
                rt->SetLocalScale({s, s, 1});
                rt->SetLocalRotationZ(0);
            }
            // Placed so that its world space is screen pixels.
            const Vector3 centre{w * 0.5f, h * 0.5f, 0};
            // Relies on the centred pivot set above: on a 1920x1080 screen the centre is (960,
            // 540), which puts the corners at (0, 0) and (1920, 1080).
            if (rt->position() != centre) rt->SetPosition(centre);
        }
    }
}

void Canvas::Fields(FieldVisitor& v) {
    v.Field("overrideSorting", m_overrideSorting);
    v.Field("sortingOrder", m_sortingOrder);
    v.Field("sortingLayerName", m_sortingLayerName);
    // Every canvas is a screen overlay here.
    v.Custom("renderMode", [](const nlohmann::json& value, TemplateReader&) { return value.is_string(); });
    Component::Fields(v);
}

float CanvasScaler::ComputeScale(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
    const float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
    // For a 1000x1000 reference on a 2000x1000 screen the ratios are 2 and 1. Expand takes 1,
    // giving a 2000x1000 canvas that is never smaller than the reference; Shrink takes 2, giving
    // 1000x500, never larger.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        default:
            break;
    }
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blends the logarithms so that doubling and halving cancel out: ratios 2 and 0.5 at a match
    // of 0.5 give 1, where a plain average would give 1.25.
    return std::pow(2.0f, std::log2(rw) * (1 - m) + std::log2(rh) * m);
}

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
    v.Enum("uiScaleMode", uiScaleMode,
           {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    v.Enum("screenMatchMode", screenMatchMode,
           {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
            {"Expand", ScreenMatchMode::Expand},
            {"Shrink", ScreenMatchMode::Shrink}});
    Component::Fields(v);
}

// A group that ignores its parents still contributes its own alpha before the walk stops. Two
// nested groups of 0.5 give 0.25, or 0.5 if the inner one ignores its parents. A null object gives
// 1.
float CanvasGroup::AlphaFor(const GameObject* o) {
    float a = 1.0f;
    for (; o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* o) {
    for (; o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // switch off its own subtree.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* o) {
    for (; o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
    Component::Fields(v);
}

}  // namespace plat
