/*
 * Splits markup into runs of one style in a single pass. Plain characters collect in a buffer,
 * while colour and link tags push and pop two separate stacks whose tops style the text. The
 * buffer is flushed into a span before either stack changes, so text keeps the style it was
 * written under. A tag left open applies to the end of the text.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <cctype>

namespace plat {

namespace {
std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view markup, bool richText) {
    std::vector<RichSpan> spans;
    std::vector<Rgba> colors;
    std::vector<std::string> links;
    std::string current;
    // Closes the current run with the innermost colour and link. Empty runs give no span, so
    // adjacent tags leave nothing behind.
    auto flush = [&] {
        if (current.empty()) return;
        RichSpan s;
        s.text = std::move(current);
        current.clear();
        if (!colors.empty()) {
            s.color = colors.back();
            s.hasColor = true;
        }
        if (!links.empty()) s.link = links.back();
        spans.push_back(std::move(s));
    };
    size_t i = 0;
    while (i < markup.size()) {
        if (richText && markup[i] == '<') {
            const size_t close = markup.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = markup.substr(i + 1, close - i - 1);
                const size_t eq = tag.find('=');
                // Without '=' eq is npos, and substr then takes the whole tag as the key.
                const std::string key = Lower(tag.substr(0, eq));
                const std::string_view value =
                    eq == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(eq + 1));
                bool known = true;
                if (key == "color" && eq != std::string_view::npos) {
                    // A colour that does not parse leaves the tag as literal text and the stack
                    // untouched.
                    if (auto c = Rgba::Parse(value)) {
                        flush();
                        colors.push_back(*c);
                    } else {
                        known = false;
                    }
                } else if (key == "/color") {
                    flush();
                    // Popping returns to the enclosing colour. A closing tag with nothing open is
                    // still consumed, not shown.
                    if (!colors.empty()) colors.pop_back();
                } else if (key == "link" && eq != std::string_view::npos) {
                    flush();
                    links.emplace_back(value);
                } else if (key == "/link") {
                    flush();
                    if (!links.empty()) links.pop_back();
                } else if (key == "br") {
                    // The break joins the current run, so no new span is needed.
                    current += '\n';
                } else if (key == "b" || key == "/b" || key == "i" || key == "/i" || key == "u" ||
                           key == "/u" || key == "size" || key == "/size") {
                    // Styles without their own look here.
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unknown tag only its '<' is taken and scanning goes on right behind it. In "a <
        // b <color=red>x" the first '<' stays literal and the real tag is still found.
        current += markup[i++];
    }
    flush();
    return spans;
}

// Line break tags come out as newlines, and unknown tags remain in the text.
std::string RichText::Strip(std::string_view markup) {
    std::string out;
    for (auto& s : Parse(markup, true)) out += s.text;
    return out;
}

}  // namespace plat
