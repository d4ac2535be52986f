#pragma once

#include "platform/engine/Component.h"

namespace plat {

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Component {
    PLAT_COMPONENT("ContentSizeFitter")
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutAxis(int axis);
    void Fields(FieldVisitor& v) override;
};

}  // namespace plat
