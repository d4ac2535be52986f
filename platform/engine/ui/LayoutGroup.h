#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace plat {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places its active children; the subclasses choose how.
class LayoutGroup : public Component {
    PLAT_COMPONENT("LayoutGroup")
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The children that take part in layout, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    virtual float PreferredSize(int axis) const = 0;
    // Sets the children's rectangles from this one's.
    virtual void SetLayout() = 0;

    void Fields(FieldVisitor& v) override;

protected:
    // Puts a child at an offset from the top-left corner with a size, on one axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    float AlignmentOnAxis(int axis) const;
};

// A row (horizontal) or column (vertical) of children with spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    float PreferredSize(int axis) const override;
    void SetLayout() override;
    void Fields(FieldVisitor& v) override;

protected:
    virtual bool vertical() const = 0;
};

}  // namespace plat
