#pragma once

#include "platform/engine/ui/RectMask2D.h"

namespace plat {

// A mask by its graphic's rectangle: the same clipping; `showMaskGraphic` false hides its own graphic.
class Mask : public RectMask2D {
    PLAT_COMPONENT("Mask")
public:
    bool showMaskGraphic = true;
    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
