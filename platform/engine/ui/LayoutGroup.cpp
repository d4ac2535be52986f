/*
 * Computes positions and sizes for the children of rows, columns and grids. PreferredSize reports
 * the space a group would like, and SetLayout places the children that LayoutChildren returns, one
 * axis at a time, through SetChildAlongAxis. Offsets are measured from the group's top-left corner
 * with padding included, and alignment is a fraction of the space left over. Groups nest:
 * measuring a controlled child can call the PreferredSize of a group on that child.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace plat {

// The three concrete groups are registered; their bases have pure virtual methods and cannot be
// created.
PLAT_REGISTER_COMPONENT(HorizontalLayoutGroup);
PLAT_REGISTER_COMPONENT(VerticalLayoutGroup);
PLAT_REGISTER_COMPONENT(GridLayoutGroup);

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& c : gameObject()->children()) {
        if (!c->activeSelf() || c->IsDestroyPending()) continue;
        auto* rt = c->rectTransform();
        if (rt && !LayoutElement::Ignored(c.get())) out.push_back(rt);
    }
    return out;
}

// Relies on TextAnchor listing three columns in each of three rows. LowerCenter is 7: 7 % 3 = 1
// gives 0.5 across, 7 / 3 = 2 gives 1 down. Reordering the enum would break this.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;  // from the left / from the top
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    Vector2 amin = child->anchorMin(), amax = child->anchorMax(), sd = child->sizeDelta();
    Vector2 ap = child->anchoredPosition();
    const Vector2 pivot = child->pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        ap.y = -pos - size * (1 - pivot.y);
    }
    // A child already in place gets no setter calls, so repeated layout passes leave it alone.
    if (amin != child->anchorMin()) child->SetAnchorMin(amin);
    if (amax != child->anchorMax()) child->SetAnchorMax(amax);
    if (sd != child->sizeDelta()) child->SetSizeDelta(sd);
    if (ap != child->anchoredPosition()) child->SetAnchoredPosition(ap);
}

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Custom("padding", [this](const nlohmann::json& value, TemplateReader& reader) {
        std::vector<float> p;
        if (!reader.Read(value, p)) return false;
        // A wrong count fails before any padding is changed.
        if (p.size() != 4) return reader.Fail("expected [left, right, top, bottom]");
        paddingLeft = p[0];
        paddingRight = p[1];
        paddingTop = p[2];
        paddingBottom = p[3];
        return true;
    });
    v.Enum("childAlignment", childAlignment,
           {{"UpperLeft", TextAnchor::UpperLeft},
            {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},
            {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter},
            {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},
            {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}});
    Component::Fields(v);
}

namespace {
// A controlled child gets its preferred size but no less than its minimum: minimum 50 and
// preferred 30 give 50. Otherwise its present rectangle counts.
float ChildSize(RectTransform* c, int axis, bool control) {
    if (control)
        return std::max(LayoutElement::MinSize(c->gameObject(), axis),
                        LayoutElement::PreferredSize(c->gameObject(), axis));
    const Rect r = c->rect();
    return axis == 0 ? r.width : r.height;
}
}  // namespace

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    // True when the axis is the one the children follow each other on. There sizes add up; on the
    // other axis the biggest child decides. A row of 30 and 40 with spacing 5 and side padding 10
    // asks for a width of 95.
    const bool main = (axis == 1) == vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0, biggest = 0;
    auto kids = LayoutChildren();
    for (auto* c : kids) {
        const float s = ChildSize(c, axis, control);
        total += s;
        biggest = std::max(biggest, s);
    }
    // The empty check matters because the count is unsigned, and 0 - 1 would wrap to a huge
    // number.
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    const float pad = axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    return pad + (main ? total : biggest);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    auto kids = LayoutChildren();
    // Widths are set before heights are measured, since the height of wrapped text depends on its
    // width.
    for (int axis = 0; axis < 2; ++axis) {
        const bool main = (axis == 1) == vertical();
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const float padStart = axis == 0 ? paddingLeft : paddingTop;
        const float inner =
            (axis == 0 ? r.width - paddingLeft - paddingRight : r.height - paddingTop - paddingBottom);
        const float align = AlignmentOnAxis(axis);
        // Across the row or column each child is placed on its own. If controlled and expanded it
        // takes the full inner size, whatever its minimum or preferred size.
        if (!main) {
            for (auto* c : kids) {
                float size = ChildSize(c, axis, control);
                if (control && expand) size = inner;
                SetChildAlongAxis(c, axis, padStart + (inner - size) * align, size);
            }
            continue;
        }
        std::vector<float> sizes;
        float total = 0;
        for (auto* c : kids) {
            sizes.push_back(ChildSize(c, axis, control));
            total += sizes.back();
        }
        if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
        // Never negative: children too big for the group keep their sizes and run past the end.
        const float extra = std::max(0.0f, inner - total);
        float flexTotal = 0;
        for (auto* c : kids) flexTotal += std::max(0.0f, LayoutElement::FlexibleSize(c->gameObject(), axis));
        float pos = padStart;
        // With no expansion and no flexible child nothing takes up the extra space, so the whole
        // run shifts by the alignment.
        if (!expand && flexTotal <= 0) pos += extra * align;
        for (size_t i = 0; i < kids.size(); ++i) {
            float slot = sizes[i];
            // Flexible shares go before even expansion. With an inner size of 200, two controlled
            // children of 50 and spacing 10, the extra is 90: flexible sizes 1 and 2 give slots of
            // 80 and 110, while plain expansion gives 95 each.
            if (control && flexTotal > 0) {
                slot += extra * std::max(0.0f, LayoutElement::FlexibleSize(kids[i]->gameObject(), axis)) /
                        flexTotal;
            } else if (expand) {
                slot += extra / static_cast<float>(kids.size());
            }
            // A controlled child fills its slot; any other keeps its size and is aligned inside
            // it, so 50 in a slot of 95 centred starts 22.5 in.
            const float size = control ? slot : sizes[i];
            SetChildAlongAxis(kids[i], axis, pos + (slot - size) * align, size);
            pos += slot + spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
    LayoutGroup::Fields(v);
}

// Fixes one count from the constraint or from what fits, then divides n by it rounding up: 7
// children in 3 columns need (7 + 2) / 3 = 3 rows.
void GridLayoutGroup::Counts(int n, int& columns, int& rows) const {
    RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width - paddingLeft - paddingRight : 0;
    const float height = rt ? rt->rect().height - paddingTop - paddingBottom : 0;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (n + rows - 1) / rows;
    } else if (!startAxisVertical) {
        // n cells need only n - 1 gaps, so one spacing is added to the width first: width 320,
        // cell 100 and spacing 10 give 330 / 110 = 3. The small 0.001 keeps rounding from losing a
        // column that fits exactly.
        columns = std::max(
            1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (n + columns - 1) / columns;
    } else {
        rows = std::max(
            1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        columns = (n + rows - 1) / rows;
    }
    // With no children a rounded-up column count is 0; it is raised to 1 because SetLayout divides
    // by it. Rows may stay 0, hence the guards there.
    columns = std::max(columns, 1);
    rows = std::max(rows, 0);
}

// In a flexible grid the counts come from the present rectangle, so the height asked for depends
// on the width set before.
float GridLayoutGroup::PreferredSize(int axis) const {
    int cols = 0, rows = 0;
    Counts(static_cast<int>(LayoutChildren().size()), cols, rows);
    if (axis == 0) return paddingLeft + paddingRight + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto kids = LayoutChildren();
    int cols = 0, rows = 0;
    Counts(static_cast<int>(kids.size()), cols, rows);
    const Rect r = rt->rect();
    // The full block of cells is aligned as one, so an incomplete last row still starts at the
    // first column.
    const float needW = cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    const float needH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    const float x0 = paddingLeft + (r.width - paddingLeft - paddingRight - needW) * AlignmentOnAxis(0);
    const float y0 = paddingTop + (r.height - paddingTop - paddingBottom - needH) * AlignmentOnAxis(1);
    for (size_t i = 0; i < kids.size(); ++i) {
        const int idx = static_cast<int>(i);
        // Filling by columns, 2 rows put index 3 at column 1, row 1. Filling by rows, 3 columns
        // put index 4 at column 1, row 1.
        const int col = startAxisVertical ? idx / std::max(rows, 1) : idx % cols;
        const int row = startAxisVertical ? idx % std::max(rows, 1) : idx / cols;
        SetChildAlongAxis(kids[i], 0, x0 + col * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(kids[i], 1, y0 + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("constraintCount", constraintCount);
    v.Field("startAxisVertical", startAxisVertical);
    v.Enum("constraint", constraint,
           {{"Flexible", Constraint::Flexible},
            {"FixedColumnCount", Constraint::FixedColumnCount},
            {"FixedRowCount", Constraint::FixedRowCount}});
    LayoutGroup::Fields(v);
}

}  // namespace plat
