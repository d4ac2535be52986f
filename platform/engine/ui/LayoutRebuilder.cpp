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

void Lay(GameObject* o) {
    if (!o->rectTransform()) return;
    // Width before height: wrapped text needs its width to know its height.
    auto* fitter = o->GetComponent<ContentSizeFitter>();
    auto* group = o->GetComponent<LayoutGroup>();
    for (int axis = 0; axis < 2; ++axis) {
        if (fitter && fitter->enabled()) fitter->SetLayoutAxis(axis);
    }
    if (group && group->enabled()) group->SetLayout();
}

void Run(GameObject* o) {
    if (!o->activeInHierarchy()) return;
    Lay(o);
    for (size_t i = 0; i < o->children().size(); ++i) Run(o->children()[i].get());
}

// Run, only where a mark of this pass can reach: an object's layout reads its own rectangle (set from
// its ancestors') and what lies under it, so it is redone when it, an ancestor or something below it
// changed. `above`: the object or an ancestor changed.
void RunMarked(GameObject* o, bool above, unsigned pass) {
    if (!o->activeInHierarchy()) return;
    const bool self = above || o->layoutMarkedPass() == pass;
    if (!self && o->layoutMarkedBelowPass() != pass) return;
    Lay(o);
    for (size_t i = 0; i < o->children().size(); ++i) RunMarked(o->children()[i].get(), self, pass);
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
    const bool all = RectTransform::LayoutAllDirty();
    const unsigned pass = RectTransform::LayoutPass();
    for (int round = 0; round < 2; ++round) {
        for (auto& scene : World::Instance().scenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) RunMarked(root, all, pass);
        }
    }
    RectTransform::EndLayoutPass();
    s_doneGeneration = RectTransform::LayoutGeneration();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    RectTransform::MarkLayoutDirty(rect && !rect->IsDestroyed() ? rect->gameObject() : nullptr);
}

}  // namespace plat
