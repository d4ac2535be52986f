#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Rgba.h"

namespace plat {

class FontAsset;

enum class TextHAlign { Left, Center, Right };

struct TextSettings {
    const FontAsset* font = nullptr;  // null: the estimate's metrics, no drawing
    float fontSize = 32.0f;           // pixels of the layout space
    Rgba color;
    bool richText = true;
    bool wrap = true;
    float maxWidth = 0.0f;  // 0 or less: no wrapping width
    TextHAlign align = TextHAlign::Left;
    float lineSpacing = 0.0f;  // extra space between lines, in ems
};

// A stretch of one line drawn in one call: x from the block's left, width in layout units.
struct TextPiece {
    std::string text;
    Rgba color;
    std::string link;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
    float top = 0.0f;  // from the top of the block, downwards
    float height = 0.0f;
    bool rightToLeft = false;
};

// Lines of a text broken at spaces (and between CJK characters) to fit a width, with markup applied;
// right-to-left paragraphs are laid out in visual order.
struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines
};

class TextLayout {
public:
    static TextLayoutResult Build(std::string_view text, const TextSettings& settings);
};

}  // namespace plat
