#pragma once

#include "platform/engine/Component.h"

namespace plat {

// Alpha and interactivity for a whole subtree.
class CanvasGroup : public Component {
    PLAT_COMPONENT("CanvasGroup")
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over this object and its ancestors' groups.
    static float AlphaFor(const GameObject* o);
    static bool InteractableFor(const GameObject* o);
    static bool BlocksRaycastsFor(const GameObject* o);

    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
