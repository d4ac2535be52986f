/*
 * Holds a string with its style in a TextContent and answers questions about how it is laid out.
 * Setters change that content; drawnFontSize, drawnRect and FindLinkAt go through layout(), which
 * fits the text to the current rectangle. The last two turn line positions, measured downwards
 * from the top of the text, into the rectangle's local space, where y grows upwards.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Text);

void Text::SetText(std::string text) {
    // Setting the same string again costs no new dirtying, so callers may do it every frame.
    if (m_content.text == text) return;
    m_content.text = std::move(text);
    SetAllDirty();
}
void Text::SetFontSize(float size) {
    m_content.fontSize = size;
    SetAllDirty();
}
void Text::SetAlignment(TextAlignment a) {
    m_content.alignment = a;
}
void Text::SetEnableWordWrapping(bool v) {
    m_content.enableWordWrapping = v;
    SetAllDirty();
}
void Text::SetRichText(bool v) {
    m_content.richText = v;
    SetAllDirty();
}
void Text::SetAutoSizing(bool on, float minSize) {
    m_content.enableAutoSizing = on;
    m_content.fontSizeMin = minSize;
    SetAllDirty();
}
void Text::SetFont(const FontAsset* font) {
    m_content.font = font;
    SetAllDirty();
}
void Text::SetFontMaterial(std::string name) {
    m_content.fontMaterialName = std::move(name);
}

float Text::drawnFontSize() const {
    // Run for its effect only: the size read next then belongs to a layout in the current
    // rectangle.
    layout();
    return m_content.laidOutFontSize();
}

float Text::preferredWidth() const {
    return m_content.Layout(0.0f, color).width;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // Width 0 stands for no wrapping width, as in preferredWidth; the rectangle's width counts
    // only while wrapping is on.
    const float w = rt && m_content.enableWordWrapping ? rt->rect().width : 0.0f;
    return m_content.Layout(w, color).height;
}

const TextLayoutResult& Text::layout() const {
    RectTransform* rt = rectTransform();
    return rt ? m_content.LayoutInBox(rt->rect().width, rt->rect().height, color)
              : m_content.Layout(0.0f, color);
}

Rect Text::drawnRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    const auto& lay = layout();
    const float top = r.yMax() - m_content.VerticalOffset(r.height, lay.height);
    bool any = false;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const auto& line : lay.lines) {
        for (const auto& p : line.pieces) {
            // Pieces of nothing but spaces, or empty ones, would widen the result without showing
            // anything.
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            const float a = r.xMin() + p.x, b = a + p.width;
            const float hi = top - line.top, lo = hi - line.height;
            // The first visible piece sets the bounds outright; merging it with the initial zeros
            // would wrongly pull the origin into the rectangle.
            x0 = any ? std::min(x0, a) : a;
            x1 = any ? std::max(x1, b) : b;
            y0 = any ? std::min(y0, lo) : lo;
            y1 = any ? std::max(y1, hi) : hi;
            any = true;
        }
    }
    return any ? Rect::MinMax(x0, y0, x1, y1) : Rect{r.xMin(), r.yMax(), 0, 0};
}

std::string Text::FindLinkAt(Vector2 sp, Camera* cam) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, sp, cam, local)) return {};
    const Rect r = rt->rect();
    const auto& lay = layout();
    // Must stay the same placement as in drawnRect, or links would answer away from where their
    // text lies.
    const float top = r.yMax() - m_content.VerticalOffset(r.height, lay.height);
    for (auto& line : lay.lines) {
        const float y1 = top - line.top, y0 = y1 - line.height;
        if (local.y < y0 || local.y > y1) continue;
        for (auto& p : line.pieces) {
            const float x0 = r.xMin() + p.x;
            // Edges count as inside, so on a shared edge the earlier piece or line with a link
            // wins.
            if (!p.link.empty() && local.x >= x0 && local.x <= x0 + p.width) return p.link;
        }
    }
    return {};
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
}

void Text::Fields(FieldVisitor& v) {
    m_content.Fields(v);
    Graphic::Fields(v);
}

}  // namespace plat
