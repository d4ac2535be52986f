/*
 * Shows a long list with a small pool of cells. ReloadData takes the row count from the source and
 * sizes the content for all rows, while Refresh works out which rows are in view, frees the cells
 * of the others and fills cells for the new ones. LateUpdate runs Refresh after the base class has
 * moved the content, so dragging, inertia and the wheel need no handling of their own here. A slot
 * index of -1 marks a free cell.
 */
#include "platform/engine/ui/RecyclableScrollRect.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(RecyclableScrollRect);

void RecyclableScrollRect::Awake() {
    horizontal = false;
    vertical = true;
    // The prototype is only a pattern to copy and measure, so it is hidden.
    if (RectTransform* proto = prototypeCell.get()) proto->gameObject()->SetActive(false);
    LayOutContent();
}

float RecyclableScrollRect::rowHeight() const {
    RectTransform* proto = prototypeCell.get();
    return proto ? proto->rect().height : 0.0f;
}

float RecyclableScrollRect::ViewHeight() const {
    RectTransform* v = viewport.get();
    if (!v) v = rectTransform();
    return v ? v->rect().height : 0.0f;
}

// Negative while an elastic list is pulled down past its top.
float RecyclableScrollRect::scrollOffset() const {
    RectTransform* c = content.get();
    return c ? c->anchoredPosition().y : 0.0f;
}

float RecyclableScrollRect::maxScrollOffset() const {
    RectTransform* c = content.get();
    if (!c) return 0.0f;
    return std::max(0.0f, c->rect().height - ViewHeight());
}

// The content hangs from the top of the view; its anchored y is how far the list has scrolled down.
void RecyclableScrollRect::LayOutContent() {
    RectTransform* c = content.get();
    if (!c) return;
    c->SetAnchorMin({0.0f, 1.0f});
    c->SetAnchorMax({1.0f, 1.0f});
    c->SetPivot({0.5f, 1.0f});
    const float h = rowHeight();
    float height = paddingTop + paddingBottom;
    // n rows have n - 1 gaps: 3 rows of 100 with spacing 10 and paddings of 5 give 10 + 300 + 20 =
    // 330. Both vertical anchors are at the top, so the size delta's y is the height itself.
    if (m_count > 0) height += m_count * h + (m_count - 1) * spacing;
    c->SetSizeDelta({c->sizeDelta().x, height});
}

void RecyclableScrollRect::ReloadData() {
    m_count = m_dataSource ? std::max(0, m_dataSource->GetItemCount()) : 0;
    // The content must have its new height before the clamp below, which reads it through
    // maxScrollOffset; otherwise a list that shrank could stay scrolled past its end.
    LayOutContent();
    RectTransform* c = content.get();
    if (c) {
        const float y = std::clamp(c->anchoredPosition().y, 0.0f, maxScrollOffset());
        c->SetAnchoredPosition({c->anchoredPosition().x, y});
    }
    Refresh(true);
}

void RecyclableScrollRect::ScrollToIndex(int index) {
    RectTransform* c = content.get();
    if (!c) return;
    // Leftover inertia would carry the list away from the chosen row.
    StopMovement();
    float offset = 0.0f;
    if (index >= 0 && index < m_count) {
        // With rows of 100, spacing 10, no top padding and a view of 400, row 5 has its lower edge
        // at 550 + 100 = 650, so the offset is 650 - 200 = 450.
        const float lowerEdge = paddingTop + index * (rowHeight() + spacing) + rowHeight();
        offset = std::clamp(lowerEdge - ViewHeight() * 0.5f, 0.0f, maxScrollOffset());
    }
    c->SetAnchoredPosition({c->anchoredPosition().x, offset});
    Refresh(true);
}

RectTransform* RecyclableScrollRect::CellAt(int index) const {
    if (index < 0) return nullptr;
    for (const Slot& s : m_cells) {
        if (s.index == index) return s.cell.get();
    }
    return nullptr;
}

RectTransform* RecyclableScrollRect::TakeCell() {
    for (Slot& s : m_cells) {
        // The slot stays marked free here; Refresh writes the row index once it has the cell.
        if (s.index < 0 && s.cell) return s.cell.get();
    }
    RectTransform* proto = prototypeCell.get();
    RectTransform* c = content.get();
    if (!proto || !c) return nullptr;
    GameObject* made = GameObject::Instantiate(proto->gameObject(), c, false);
    if (!made) return nullptr;
    made->SetActive(false);
    m_cells.push_back({made->rectTransform(), -1});
    return made->rectTransform();
}

void RecyclableScrollRect::Refresh(bool rebuild) {
    // Cells destroyed from elsewhere leave null handles, which the loops below would dereference.
    std::erase_if(m_cells, [](const Slot& s) { return !s.cell; });
    const float step = rowHeight() + spacing;
    int first = -1, last = -1;
    // The step must be positive because it is the divisor; without a prototype and spacing it is 0
    // and no row is shown.
    if (m_count > 0 && step > 0.0f && m_dataSource) {
        const float top = scrollOffset() - paddingTop;
        // With a step of 110, a view of 400 and top at 450, the rows are floor(4.09) = 4 to
        // floor(7.7) = 7. The clamp keeps an end row in view while the list is pulled past its
        // edge.
        first = std::clamp(static_cast<int>(std::floor(top / step)), 0, m_count - 1);
        last = std::clamp(static_cast<int>(std::floor((top + ViewHeight()) / step)), 0, m_count - 1);
    }
    // This runs each frame, so the work is done only when a row enters or leaves.
    if (!rebuild && first == m_first && last == m_last) return;
    m_first = first;
    m_last = last;
    // Rows that left the view (all of them on a rebuild) give their cells back; deactivating lets each
    // cell drop what it holds while out of view.
    for (Slot& s : m_cells) {
        if (s.index < 0) continue;
        // With no rows to show, last is -1 and so every used cell is freed.
        if (rebuild || s.index < first || s.index > last) {
            s.index = -1;
            s.cell->gameObject()->SetActive(false);
        }
    }
    if (first < 0) return;
    RectTransform* proto = prototypeCell.get();
    for (int i = first; i <= last; ++i) {
        // Rows that stayed in view keep their cell and are not filled again; a rebuild has freed
        // them all, so each is refilled.
        if (CellAt(i)) continue;
        RectTransform* cell = TakeCell();
        if (!cell) return;
        for (Slot& s : m_cells) {
            if (s.cell == cell) s.index = i;
        }
        cell->SetAnchorMin({0.5f, 1.0f});
        cell->SetAnchorMax({0.5f, 1.0f});
        cell->SetPivot({0.5f, 1.0f});
        // Anchored y points up, so rows go down in negative steps: row 2 with step 110 and top
        // padding 5 sits at -225.
        cell->SetAnchoredPosition({proto ? proto->anchoredPosition().x : 0.0f, -(paddingTop + i * step)});
        // Named by row, so scripts and logs can tell the cells apart.
        cell->gameObject()->SetName(fmt::format("{}_{}", proto ? proto->gameObject()->name() : "Cell", i));
        cell->gameObject()->SetActive(true);
        // The cell is already placed, named and active when the source fills it.
        m_dataSource->SetCell(cell, i);
    }
    // Cells under the content in row order (or the reverse), so drawing and child order follow the list.
    std::vector<Slot> shown;
    // A copy is sorted, so the pool keeps its own order.
    for (const Slot& s : m_cells) {
        if (s.index >= 0) shown.push_back(s);
    }
    std::sort(shown.begin(), shown.end(), [this](const Slot& a, const Slot& b) {
        return lowerRowsFirst ? a.index > b.index : a.index < b.index;
    });
    // Index 0 is left for the prototype when it sits under the content.
    const int base = proto && proto->parent() == content.get() ? 1 : 0;
    for (std::size_t k = 0; k < shown.size(); ++k) shown[k].cell->SetSiblingIndex(base + static_cast<int>(k));
}

void RecyclableScrollRect::LateUpdate() {
    // The base class moves the content first; the other order would choose rows from the previous
    // position.
    ScrollRect::LateUpdate();
    Refresh(false);
}

void RecyclableScrollRect::OnBeginDrag(PointerEventData& e) {
    // Runs even when the base class then declines the drag, for example without content.
    if (onBeginDragAction) onBeginDragAction();
    ScrollRect::OnBeginDrag(e);
}

void RecyclableScrollRect::Fields(FieldVisitor& v) {
    v.Ref("prototypeCell", prototypeCell);
    v.Field("spacing", spacing);
    v.Field("paddingTop", paddingTop);
    v.Field("paddingBottom", paddingBottom);
    v.Field("lowerRowsFirst", lowerRowsFirst);
    ScrollRect::Fields(v);
}

}  // namespace plat
