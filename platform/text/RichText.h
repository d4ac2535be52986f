#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Rgba.h"

namespace plat {

// A run of text with one style, from markup: <color=#RRGGBB>..</color> (or a name, quoted or not),
// <link="id">..</link>, <b>, <i>, <u>, <size=..> (accepted, drawn plain), <br>. Unknown or broken tags
// stay as literal text.
struct RichSpan {
    std::string text;
    Rgba color;
    bool hasColor = false;  // false: the text's own colour
    std::string link;       // the id of the enclosing link, or empty
};

class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view markup, bool richText);
    // The text without any markup.
    static std::string Strip(std::string_view markup);
};

}  // namespace plat
