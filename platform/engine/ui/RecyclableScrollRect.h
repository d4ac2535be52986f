#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ui/IRecyclableScrollRectDataSource.h"
#include "platform/engine/ui/ScrollRect.h"

namespace plat {

// A vertical list of equal-height rows that keeps cell objects only for the rows in view: a row scrolling
// out deactivates its cell and a row scrolling in reuses one, so a list of hundreds of rows costs a
// screenful of cells. Row 0 is at the top. Cells are copies of `prototypeCell` (an inactive child of the
// content), made under the content when first needed and named after the row they show ("Cell_12").
class RecyclableScrollRect : public ScrollRect {
    PLAT_COMPONENT("RecyclableScrollRect")
public:
    Handle<RectTransform> prototypeCell;
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    // Draw lower rows first, so that what a row draws upward (a track to the row above) goes under it.
    bool lowerRowsFirst = false;
    // Runs when the player starts dragging the list.
    std::function<void()> onBeginDragAction;

    // Not owned; the owner outlives the list or clears this first.
    void SetDataSource(IRecyclableScrollRectDataSource* source) { m_dataSource = source; }
    IRecyclableScrollRectDataSource* dataSource() const { return m_dataSource; }

    // Asks the source for the row count again and refills every cell in view.
    void ReloadData();
    // Puts the lower edge of row `index` on the middle of the view, clamped to the list's ends, and refills
    // every cell in view; an index outside the rows (-1) shows the top.
    void ScrollToIndex(int index);

    int itemCount() const { return m_count; }
    // The content offset from the top (0 shows row 0 at the top).
    float scrollOffset() const;
    float maxScrollOffset() const;
    float rowHeight() const;
    // The rows in view, first to last; both -1 when none.
    int firstVisibleIndex() const { return m_first; }
    int lastVisibleIndex() const { return m_last; }
    // The active cell showing `index`, or null when that row is out of view.
    RectTransform* CellAt(int index) const;
    // Every cell object made so far (active or waiting for reuse).
    int cellObjectCount() const { return static_cast<int>(m_cells.size()); }

    void OnBeginDrag(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Slot {
        Handle<RectTransform> cell;
        int index = -1;  // -1: free for reuse
    };
    // Gives rows that left the view back and fills the rows that came in; `rebuild` refills all of them.
    void Refresh(bool rebuild);
    void LayOutContent();
    float ViewHeight() const;
    RectTransform* TakeCell();

    IRecyclableScrollRectDataSource* m_dataSource = nullptr;
    std::vector<Slot> m_cells;
    int m_count = 0;
    int m_first = -1;
    int m_last = -1;
};

}  // namespace plat
