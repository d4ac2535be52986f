#pragma once

#include <string>

#include "platform/engine/ui/Graphic.h"

namespace plat {

// An image file drawn in the rectangle, with a UV rectangle.
class RawImage : public Graphic {
    PLAT_COMPONENT("RawImage")
public:
    std::string texture;  // resolved file path (or empty: plain colour)
    Rect uvRect{0, 0, 1, 1};

    void OnPopulateMesh(VertexHelper& vh) override;
    std::string mainTextureFile() const override { return texture; }
    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
