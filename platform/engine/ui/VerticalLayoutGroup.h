/*
 * Lays out along the vertical axis by answering true to the base class.
 */
#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace plat {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PLAT_COMPONENT("VerticalLayoutGroup")
protected:
    bool vertical() const override { return true; }
};

}  // namespace plat
