#include "platform/engine/ui/Canvas.h"

#include <cmath>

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

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->SortsOnItsOwn()) c = c->parentCanvas();
    return c;
}

int Canvas::sortingOrder() const {
    return m_sortingOrder;
}

void Canvas::UpdateRootCanvases() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    struct Walk {
        static void Visit(GameObject* o, float w, float h) {
            if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
                if (!o->parent() || c->isRootCanvas()) {
                    auto* scaler = o->GetComponent<CanvasScaler>();
                    const float s = scaler && scaler->enabled() ? scaler->ComputeScale(w, h) : 1.0f;
                    c->m_scaleFactor = s;
                    if (auto* rt = o->rectTransform()) {
                        const Vector2 size{w / s, h / s};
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
                        if (rt->position() != centre) rt->SetPosition(centre);
                    }
                    return;  // nested canvases follow their root
                }
            }
            for (auto& ch : o->children()) Visit(ch.get(), w, h);
        }
    };
    for (auto& scene : World::Instance().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) Walk::Visit(root, w, h);
    }
}

bool Canvas::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "overrideSorting") return r.Read(v, m_overrideSorting);
    if (f == "sortingOrder") return r.Read(v, m_sortingOrder);
    if (f == "sortingLayerName") return r.Read(v, m_sortingLayerName);
    if (f == "renderMode") return v.is_string();  // every canvas is a screen overlay here
    return Component::ReadField(f, v, r);
}

float CanvasScaler::ComputeScale(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
    const float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        default:
            break;
    }
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(2.0f, std::log2(rw) * (1 - m) + std::log2(rh) * m);
}

bool CanvasScaler::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "referenceResolution") return r.Read(v, referenceResolution);
    if (f == "matchWidthOrHeight") return r.Read(v, matchWidthOrHeight);
    if (f == "scaleFactor") return r.Read(v, scaleFactor);
    if (f == "uiScaleMode")
        return r.ReadEnum(v, uiScaleMode,
                          {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                           {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    if (f == "screenMatchMode")
        return r.ReadEnum(v, screenMatchMode,
                          {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                           {"Expand", ScreenMatchMode::Expand},
                           {"Shrink", ScreenMatchMode::Shrink}});
    return Component::ReadField(f, v, r);
}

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

bool CanvasGroup::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "alpha") return r.Read(v, alpha);
    if (f == "interactable") return r.Read(v, interactable);
    if (f == "blocksRaycasts") return r.Read(v, blocksRaycasts);
    if (f == "ignoreParentGroups") return r.Read(v, ignoreParentGroups);
    return Component::ReadField(f, v, r);
}

}  // namespace plat
