#pragma once

#include "platform/engine/Component.h"

namespace plat {

// Sizes an object asks of the layout group it is in (negative: not set).
class LayoutElement : public Component {
    PLAT_COMPONENT("LayoutElement")
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // What an object asks for on an axis (0 = width): its layout element, a layout group, text or image.
    static float PreferredSize(const GameObject* o, int axis);
    static float MinSize(const GameObject* o, int axis);
    static float FlexibleSize(const GameObject* o, int axis);
    static bool Ignored(const GameObject* o);

    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
