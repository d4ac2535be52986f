/*
 * Keeps a UI group's canvas sorted by the group's depth and stretched over its parent. SetDepth
 * works before or after Start: it stores the depth, and Start applies the stored value again. Each
 * entry point calls EnsureCanvas first, so the canvas exists whichever runs first.
 */
#include "GameMain/Scripts/UI/UGuiGroupHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UGuiGroupHelper);

void UGuiGroupHelper::EnsureCanvas() {
    if (m_CachedCanvas) return;
    plat::GameObject* go = gameObject();
    plat::Canvas* canvas = go->GetComponent<plat::Canvas>();
    m_CachedCanvas = canvas ? canvas : go->AddComponent<plat::Canvas>();
    if (!go->GetComponent<plat::GraphicRaycaster>()) go->AddComponent<plat::GraphicRaycaster>();
}

void UGuiGroupHelper::Awake() {
    EnsureCanvas();
}

void UGuiGroupHelper::Start() {
    EnsureCanvas();
    m_CachedCanvas->SetOverrideSorting(true);
    // Depth 3 gives order 300, the same step UGuiForm counts per group depth.
    m_CachedCanvas->SetSortingOrder(DepthFactor * m_Depth);
    // The anchors below need a RectTransform, so one is added when the object has none.
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<plat::RectTransform>();
    plat::RectTransform* rect = gameObject()->rectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

void UGuiGroupHelper::SetDepth(int depth) {
    EnsureCanvas();
    m_Depth = depth;
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(DepthFactor * depth);
}

}  // namespace Varnel
