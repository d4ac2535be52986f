/*
 * Makes the shared horizontal-or-vertical layout run horizontally by answering false to
 * vertical().
 */
#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace plat {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PLAT_COMPONENT("HorizontalLayoutGroup")
protected:
    bool vertical() const override { return false; }
};

}  // namespace plat
