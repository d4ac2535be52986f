/*
 * Lays out a component's text and remembers the last result. Layout and LayoutInBox both go
 * through Build, which returns the cached lines when the inputs it compares are those of the last
 * call, and otherwise lays the text out again, shrinking it if a box height was given. Only one
 * result is kept, so a returned reference shows new content after a call with other inputs.
 */
#include "platform/engine/TextContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/AssetCache.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/text/FontAsset.h"

namespace plat {

const FontAsset& TextContent::fontOrDefault() const {
    return font ? *font : *AssetCache::DefaultFont();
}

// A name the font does not know falls back to its default material without an error.
const FontMaterial& TextContent::material() const {
    const FontAsset& f = fontOrDefault();
    if (!fontMaterialName.empty()) {
        if (const FontMaterial* m = f.GetMaterial(fontMaterialName)) return *m;
    }
    return f.defaultMaterial();
}

TextHAlign TextContent::hAlign() const {
    switch (alignment) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return TextHAlign::Center;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return TextHAlign::Right;
        default:
            return TextHAlign::Left;
    }
}

// Middle alignments get half of the free height and bottom ones all of it: a block of 40 in a box
// of 100 starts at 30 or 60. A block taller than the box gives a negative offset.
float TextContent::VerticalOffset(float boxHeight, float blockHeight) const {
    switch (alignment) {
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            return (boxHeight - blockHeight) * 0.5f;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return boxHeight - blockHeight;
        default:
            return 0.0f;
    }
}

const TextLayoutResult& TextContent::Layout(float width, Color color) const {
    return Build(width, -1.0f, color);
}

// A height of -1 tells Build not to fit the text. An unbounded width of 0 turns fitting off as
// well.
const TextLayoutResult& TextContent::LayoutInBox(float width, float height, Color color) const {
    return Build(width, enableAutoSizing && width > 0.0f ? height : -1.0f, color);
}

const TextLayoutResult& TextContent::Build(float width, float boxHeight, Color color) const {
    // The nine alignments take 0 to 8, below the first flag at 16. Right with wrapping and rich
    // text gives 5 + 16 + 32 = 53.
    const unsigned key = static_cast<unsigned>(alignment) | (enableWordWrapping ? 16u : 0u) |
                         (richText ? 32u : 0u) | (enableAutoSizing ? 64u : 0u);
    if (m_cacheText == text && m_cacheWidth == width && m_cacheSize == fontSize && m_cacheColor == color &&
        m_cacheFont == font && m_cacheKey == key && m_cacheBoxHeight == boxHeight) {
        return m_cache;
    }
    TextSettings st;
    st.font = &fontOrDefault();
    st.fontSize = fontSize;
    // Clamped first, as converting an out-of-range float to a byte is undefined. The fraction is
    // dropped: 0.5 gives 127.
    st.color = {static_cast<std::uint8_t>(std::clamp(color.r, 0.0f, 1.0f) * 255),
                static_cast<std::uint8_t>(std::clamp(color.g, 0.0f, 1.0f) * 255),
                static_cast<std::uint8_t>(std::clamp(color.b, 0.0f, 1.0f) * 255),
                static_cast<std::uint8_t>(std::clamp(color.a, 0.0f, 1.0f) * 255)};
    st.richText = richText;
    st.wrap = enableWordWrapping;
    st.maxWidth = width;
    st.align = hAlign();
    st.lineSpacing = lineSpacing;
    m_cache = TextLayout::Build(text, st);
    if (boxHeight >= 0.0f) {
        // A word wider than the box, or more lines than its height, shrink the text a pixel at a time.
        const float floor = std::min(fontSizeMin, fontSize);
        auto overflows = [&] { return m_cache.width > width + 0.5f || m_cache.height > boxHeight + 0.5f; };
        // From 14.5 with a floor of 12, the sizes tried are 13.5 and 12.5. Text that still
        // overflows then is returned as it is.
        while (overflows() && st.fontSize - 1.0f >= floor) {
            st.fontSize -= 1.0f;
            m_cache = TextLayout::Build(text, st);
        }
    }
    m_cacheFitSize = st.fontSize;
    m_cacheText = text;
    m_cacheWidth = width;
    m_cacheSize = fontSize;
    m_cacheColor = color;
    m_cacheFont = font;
    m_cacheKey = key;
    m_cacheBoxHeight = boxHeight;
    return m_cache;
}

void TextContent::Fields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("enableWordWrapping", enableWordWrapping);
    v.Field("richText", richText);
    v.Field("lineSpacing", lineSpacing);
    v.Field("enableAutoSizing", enableAutoSizing);
    v.Field("fontSizeMin", fontSizeMin);
    v.Font("font", font);
    v.Field("fontMaterial", fontMaterialName);
    v.Enum("alignment", alignment,
           {{"TopLeft", TextAlignment::TopLeft},
            {"Top", TextAlignment::Top},
            {"TopRight", TextAlignment::TopRight},
            {"Left", TextAlignment::Left},
            {"Center", TextAlignment::Center},
            {"Right", TextAlignment::Right},
            {"BottomLeft", TextAlignment::BottomLeft},
            {"Bottom", TextAlignment::Bottom},
            {"BottomRight", TextAlignment::BottomRight}});
}

}  // namespace plat
