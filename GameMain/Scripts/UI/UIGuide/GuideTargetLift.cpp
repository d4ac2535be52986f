/*
 * Raises a target by giving its canvas an overriding sorting order, and keeps the earlier values
 * in m_lifted until RestoreAll writes them back. Canvases are held by handle, so a target
 * destroyed in between is skipped.
 */
#include "GameMain/Scripts/UI/UIGuide/GuideTargetLift.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace Varnel {

void GuideTargetLift::Lift(plat::Transform* target) {
    if (!target) return;
    plat::GameObject* go = target->gameObject();
    auto* canvas = go->GetComponent<plat::Canvas>();
    if (!canvas) canvas = go->AddComponent<plat::Canvas>();
    bool known = false;
    // A repeated lift must not record again: it would store 10101 as the original order, and
    // RestoreAll, which goes through the list front to back, would end on that value.
    for (const Lifted& l : m_lifted) known = known || l.canvas.get() == canvas;
    if (!known) m_lifted.push_back({canvas, canvas->overrideSorting(), canvas->sortingOrder()});
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    canvas->additionalShaderChannels = AllShaderChannels;
    if (!go->GetComponent<plat::GraphicRaycaster>()) go->AddComponent<plat::GraphicRaycaster>();
}

void GuideTargetLift::Remove(plat::Transform* target) {
    if (!target) return;
    plat::GameObject* go = target->gameObject();
    if (auto* canvas = go->GetComponent<plat::Canvas>()) canvas->SetEnabled(false);
    if (auto* receiver = go->GetComponent<plat::GraphicRaycaster>()) receiver->SetEnabled(false);
}

void GuideTargetLift::RestoreAll() {
    for (const Lifted& l : m_lifted) {
        plat::Canvas* canvas = l.canvas.get();
        if (!canvas) continue;
        canvas->SetOverrideSorting(l.overrideSorting);
        canvas->SetSortingOrder(l.sortingOrder);
    }
    // Emptying the list lets the next lift record the sorting afresh.
    m_lifted.clear();
}

}  // namespace Varnel
