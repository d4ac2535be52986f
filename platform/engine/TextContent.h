#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/text/TextLayout.h"

namespace plat {

class FontAsset;
struct FontMaterial;
class FieldVisitor;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What UI text and world text share: the string and its style, and the cached line layout.
struct TextContent {
    std::string text;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool enableWordWrapping = true;
    bool richText = true;
    float lineSpacing = 0.0f;
    // Auto-sizing: in its box the text shrinks from `fontSize`, a pixel at a time down to `fontSizeMin`,
    // until it fits, so a longer translation stays inside its button.
    bool enableAutoSizing = false;
    float fontSizeMin = 12.0f;
    const FontAsset* font = nullptr;  // null: the default font chain
    std::string fontMaterialName;     // empty: the font's own material

    const FontAsset& fontOrDefault() const;
    // The named material of the font, or its default one.
    const FontMaterial& material() const;
    // Lines for a box of `width` (0: unbounded) at `fontSize`, cached until something changes.
    const TextLayoutResult& Layout(float width, Color color) const;
    // Lines as drawn in a box of `width` x `height`: auto-sized when that is on, else as Layout.
    const TextLayoutResult& LayoutInBox(float width, float height, Color color) const;
    // The size the last layout was made at: `fontSize`, or less after auto-sizing in a box.
    float laidOutFontSize() const { return m_cacheFitSize; }
    // Vertical offset of the block's top below the box's top.
    float VerticalOffset(float boxHeight, float blockHeight) const;
    TextHAlign hAlign() const;

    // Fields: text, fontSize, alignment, enableWordWrapping, richText, lineSpacing, enableAutoSizing,
    // fontSizeMin, font, fontMaterial.
    void Fields(FieldVisitor& v);

private:
    const TextLayoutResult& Build(float width, float boxHeight, Color color) const;
    mutable TextLayoutResult m_cache;
    mutable std::string m_cacheText;
    mutable float m_cacheWidth = -1.0f;
    mutable float m_cacheSize = -1.0f;
    mutable float m_cacheBoxHeight = -1.0f;  // -1: laid out without a box to fit
    mutable float m_cacheFitSize = 36.0f;
    mutable Color m_cacheColor;
    mutable const FontAsset* m_cacheFont = nullptr;
    mutable unsigned m_cacheKey = 0;
};

}  // namespace plat
