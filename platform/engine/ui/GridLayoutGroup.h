#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace plat {

// Cells of one size in rows (or columns), filled from the top-left.
class GridLayoutGroup : public LayoutGroup {
    PLAT_COMPONENT("GridLayoutGroup")
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    bool startAxisVertical = false;

    float PreferredSize(int axis) const override;
    void SetLayout() override;
    void Fields(FieldVisitor& v) override;

private:
    void Counts(int n, int& columns, int& rows) const;
};

}  // namespace plat
