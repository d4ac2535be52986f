#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace plat {

class Sprite;

// A sprite in the world, ordered by sorting layer, then order in layer.
class SpriteRenderer : public Component {
    PLAT_COMPONENT("SpriteRenderer")
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
