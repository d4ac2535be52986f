#pragma once

namespace plat {

class RectTransform;

// Runs layout: fitters size themselves, groups place their children, from the given root down.
class LayoutRebuilder {
public:
    // At once, for `root` and everything under it (the forced rebuild the game asks for).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Every active layout in every scene, when anything changed since the last run (each frame).
    static void RebuildDirty();
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace plat
