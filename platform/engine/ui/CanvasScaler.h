#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace plat {

// Scales a root canvas with the screen: with ScaleWithScreenSize the canvas is sized as if the screen
// were `referenceResolution`, blending the width and height ratios by `matchWidthOrHeight` (0 = width,
// 1 = height) in log space.
class CanvasScaler : public Component {
    PLAT_COMPONENT("CanvasScaler")
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{750.0f, 1560.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    float ComputeScale(float screenWidth, float screenHeight) const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
