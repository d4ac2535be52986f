#include "platform/engine/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace plat {

namespace {
unsigned s_doneGeneration = 0;

void Run(GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (o->rectTransform()) {
        // Width before height: wrapped text needs its width to know its height.
        auto* fitter = o->GetComponent<ContentSizeFitter>();
        auto* group = o->GetComponent<LayoutGroup>();
        for (int axis = 0; axis < 2; ++axis) {
            if (fitter && fitter->enabled()) fitter->SetLayoutAxis(axis);
        }
        if (group && group->enabled()) group->SetLayout();
    }
    for (size_t i = 0; i < o->children().size(); ++i) Run(o->children()[i].get());
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || root->IsDestroyed()) return;
    Canvas::UpdateRootCanvases();
    // Two passes settle fitters whose size depends on groups placed in the first.
    Run(root->gameObject());
    Run(root->gameObject());
}

void LayoutRebuilder::RebuildDirty() {
    if (s_doneGeneration == RectTransform::LayoutGeneration()) return;
    Canvas::UpdateRootCanvases();
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& scene : World::Instance().scenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) Run(root);
        }
    }
    s_doneGeneration = RectTransform::LayoutGeneration();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {
    RectTransform::MarkLayoutDirty();
}

}  // namespace plat
