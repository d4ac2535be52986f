/*
 * Builds the list of visible graphics in drawing order. Collect first has Walker::Find go through
 * every scene for canvases that sort on their own, each of which becomes a batch, and then sorts
 * the batches. For each batch, Inherited gathers the alpha and clip from above the root and Draw
 * walks down from it, adding graphics until it meets a canvas with a batch of its own. Inactive
 * objects are skipped with their whole subtree.
 */
#include "platform/engine/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/core/FastCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Mask.h"

namespace plat {

namespace {
struct Batch {
    int order;
    int sequence;
    GameObject* root;
    float alpha;
    bool clipped;
    Rect clip;
};

// Rectangles that do not meet give an empty one instead of a negative size: 0..10 and 20..30 along
// x become 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

struct Walker {
    std::vector<Batch> batches;
    std::vector<CanvasOrder::Entry>* out = nullptr;
    int sequence = 0;

    // Finds canvases that sort on their own, anywhere in the scene.
    void Find(GameObject* o, bool underCanvas, float alpha, bool clipped, Rect clip) {
        if (!o->activeInHierarchy()) return;
        State(o, alpha, clipped, clip);
        auto* c = o->GetComponent<Canvas>();
        if (c && c->enabled() && (!underCanvas || c->overrideSorting())) {
            // The sequence number records the order of discovery, parents before children, and
            // later settles ties between equal sorting orders.
            batches.push_back({c->sortingOrder(), sequence++, o, alpha, clipped, clip});
            underCanvas = true;
        }
        for (auto& ch : o->children())
            Find(ch.get(), underCanvas || (c && c->enabled()), alpha, clipped, clip);
    }
    static void State(GameObject* o, float& alpha, bool& clipped, Rect& clip) {
        for (auto& comp : o->components()) {
            if (!comp->isActiveAndEnabled()) continue;
            // A group that ignores its parents replaces the alpha gathered so far; any other
            // multiplies it.
            if (auto* g = FastCast<CanvasGroup>(comp.get()))
                alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        }
        (void)clipped;
        (void)clip;
    }
    void Draw(GameObject* o, bool isBatchRoot, float alpha, bool clipped, Rect clip) {
        if (!o->activeInHierarchy()) return;
        // Collect has already applied the batch root's own groups; doing it again here would turn
        // an alpha of 0.5 into 0.25.
        if (!isBatchRoot) {
            auto* c = o->GetComponent<Canvas>();
            if (c && c->enabled() && c->overrideSorting()) return;  // drawn as its own batch
            State(o, alpha, clipped, clip);
        }
        // Found before any graphic is added, so the order of the components on the object does not
        // matter.
        RectMask2D* mask = nullptr;
        for (auto& comp : o->components()) {
            if (auto* m = FastCast<RectMask2D>(comp.get()); m && m->isActiveAndEnabled()) mask = m;
        }
        for (auto& comp : o->components()) {
            auto* g = FastCast<Graphic>(comp.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            // A Mask with showMaskGraphic off hides the graphics on its own object but still clips
            // the children below.
            if (auto* m = FastCast<Mask>(mask); m && !m->showMaskGraphic) continue;
            out->push_back({g, alpha, clipped, clip});
        }
        // Applied after the object's own graphics were added, so a mask clips its descendants and
        // not itself. Nested masks narrow the clip to their overlap.
        if (mask) {
            const Rect r = mask->screenRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
        // State is passed by value, so a mask or group in one child does not reach its siblings.
        // Children follow their parent in the list and so draw after it.
        for (auto& ch : o->children()) Draw(ch.get(), false, alpha, clipped, clip);
    }
};

// Alpha and clip that reach a batch root from above it.
void Inherited(GameObject* root, float& alpha, bool& clipped, Rect& clip) {
    // Starts above the root, as State and Draw add the root's own group and mask. A canvas that
    // overrides sorting thus leaves its parent's order but keeps the fading and clipping of its
    // ancestors. `clip` has meaning only while `clipped` is true.
    alpha = CanvasGroup::AlphaFor(root->parent());
    clipped = false;
    for (GameObject* o = root->parent(); o; o = o->parent()) {
        if (auto* m = o->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) {
            const Rect r = m->screenRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
    }
}
}  // namespace

std::vector<CanvasOrder::Entry> CanvasOrder::Collect() {
    std::vector<Entry> out;
    Walker w;
    w.out = &out;
    for (auto& scene : World::Instance().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) w.Find(root, false, 1.0f, false, {});
    }
    std::stable_sort(w.batches.begin(), w.batches.end(), [](const Batch& a, const Batch& b) {
        // Orders 0, 5, 0 found in that sequence are drawn first, third, second.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (auto& b : w.batches) {
        float alpha;
        bool clipped;
        Rect clip;
        Inherited(b.root, alpha, clipped, clip);
        float own = alpha;
        Walker::State(b.root, own, clipped, clip);
        w.Draw(b.root, true, own, clipped, clip);
    }
    int depth = 0;
    // Numbering runs on across batches, so a graphic's depth equals its index in the returned
    // list.
    for (auto& e : out) e.graphic->m_depth = depth++;
    return out;
}

}  // namespace plat
