#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/FontAsset.h"
#include "platform/text/RichText.h"
#include "platform/text/TextShaper.h"

namespace plat {

namespace {
struct Token {
    enum Kind { Word, Space, Newline } kind;
    std::string text;
    Rgba color;
    std::string link;
    float width = 0.0f;
    bool rtl = false;
};

std::vector<Token> Tokenize(const std::vector<RichSpan>& spans, Rgba base) {
    std::vector<Token> out;
    for (auto& span : spans) {
        const Rgba color = span.hasColor ? span.color : base;
        const std::string& s = span.text;
        size_t i = 0;
        while (i < s.size()) {
            const size_t start = i;
            const char32_t c = NextCodePoint(s, i);
            Token::Kind kind = c == '\n'                 ? Token::Newline
                               : (c == ' ' || c == '\t') ? Token::Space
                                                         : Token::Word;
            if (kind == Token::Word && !IsWideCodePoint(c)) {
                // A word runs to the next space, newline or wide character.
                size_t j = i;
                while (j < s.size()) {
                    size_t k = j;
                    const char32_t d = NextCodePoint(s, k);
                    if (d == ' ' || d == '\t' || d == '\n' || IsWideCodePoint(d)) break;
                    j = k;
                }
                i = j;
            }
            Token t{kind, s.substr(start, i - start), color, span.link};
            if (kind == Token::Word) {
                for (size_t k = 0; k < t.text.size();) {
                    if (IsRtlCodePoint(NextCodePoint(t.text, k))) {
                        t.rtl = true;
                        break;
                    }
                }
            }
            // Neighbouring words of one style (and wide characters) could merge, but breaking needs them
            // apart.
            out.push_back(std::move(t));
        }
    }
    return out;
}
}  // namespace

TextLayoutResult TextLayout::Build(std::string_view text, const TextSettings& st) {
    TextLayoutResult result;
    TextShaper& shaper = TextShaper::Current();
    static const auto fallback = FontAsset::SystemDefault();
    const FontAsset& font = st.font ? *st.font : *fallback;
    const float lineHeight = shaper.LineHeight(font, st.fontSize) + st.lineSpacing * st.fontSize;
    auto tokens = Tokenize(RichText::Parse(text, st.richText), st.color);
    float spaceWidth = -1.0f;
    for (auto& t : tokens) {
        if (t.kind == Token::Word) {
            t.width = shaper.Measure(font, st.fontSize, t.text);
        } else if (t.kind == Token::Space) {
            if (spaceWidth < 0) spaceWidth = shaper.Measure(font, st.fontSize, " ");
            t.width = spaceWidth * static_cast<float>(t.text.size());
        }
    }

    std::vector<std::vector<const Token*>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::vector<const Token*> pendingSpaces;
    float pendingWidth = 0.0f;
    for (auto& t : tokens) {
        if (t.kind == Token::Newline) {
            lines.emplace_back();
            widths.push_back(0.0f);
            pendingSpaces.clear();
            pendingWidth = 0.0f;
        } else if (t.kind == Token::Space) {
            if (!lines.back().empty()) {
                pendingSpaces.push_back(&t);
                pendingWidth += t.width;
            }
        } else {
            const bool overflow = st.wrap && st.maxWidth > 0.0f && !lines.back().empty() &&
                                  widths.back() + pendingWidth + t.width > st.maxWidth + 0.01f;
            if (overflow) {
                lines.emplace_back();
                widths.push_back(0.0f);
            } else {
                for (auto* s : pendingSpaces) lines.back().push_back(s);
                widths.back() += pendingWidth;
            }
            pendingSpaces.clear();
            pendingWidth = 0.0f;
            lines.back().push_back(&t);
            widths.back() += t.width;
        }
    }

    float top = 0.0f;
    for (size_t li = 0; li < lines.size(); ++li) {
        TextLine line;
        line.width = widths[li];
        line.top = top;
        line.height = lineHeight;
        auto& toks = lines[li];
        for (auto* t : toks) {
            if (t->kind == Token::Word) {
                line.rightToLeft = t->rtl;
                break;
            }
        }
        const float box = st.maxWidth > 0.0f ? st.maxWidth : 0.0f;
        float x = st.align == TextHAlign::Left     ? 0.0f
                  : st.align == TextHAlign::Center ? (box - line.width) * 0.5f
                                                   : box - line.width;
        if (line.rightToLeft) std::reverse(toks.begin(), toks.end());
        for (auto* t : toks) {
            TextPiece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
            // Left-to-right runs of one style draw as one string; right-to-left words stay apart,
            // because the shaper orders each string itself.
            if (last && !line.rightToLeft && last->color == t->color && last->link == t->link) {
                last->text += t->text;
                last->width += t->width;
            } else {
                line.pieces.push_back({t->text, t->color, t->link, x, t->width});
            }
            x += t->width;
        }
        result.width = std::max(result.width, line.width);
        result.lines.push_back(std::move(line));
        top += lineHeight;
    }
    result.height = top;
    return result;
}

}  // namespace plat
