#pragma once

#include <array>

#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"

namespace plat {

// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors (fractions of
// the parent), an anchored position (of the pivot, from the anchor reference point) and a size delta
// (size beyond the anchors' span).
class RectTransform : public Transform {
    PLAT_COMPONENT("RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const {
        return {m_anchoredPosition.x, m_anchoredPosition.y, m_localPosition.z};
    }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);  // keeps the anchored position, so the rectangle moves
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (the pivot is the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    void Fields(FieldVisitor& v) override;

    // The layout generation changes whenever any rectangle or hierarchy may have changed.
    static unsigned LayoutGeneration();
    // Everything may have changed (the screen's size).
    static void MarkLayoutDirty();
    // `o` changed (its rectangle, activity, children, components or content): the layout of `o`, of
    // what lies under it and of its ancestors may follow. Null marks nothing but the generation.
    // `newGeneration` false marks the object for the next rebuild without asking for one.
    static void MarkLayoutDirty(GameObject* o, bool newGeneration = true);
    // The layout pass the marks belong to; objects marked in an earlier pass are clean. EndLayoutPass
    // clears every mark.
    static unsigned LayoutPass();
    static bool LayoutAllDirty();
    static void EndLayoutPass();

protected:
    void OnChanged() override;

private:
    Rect ParentRect(bool& hasParent) const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_pivot{0.5f, 0.5f};
};

}  // namespace plat
