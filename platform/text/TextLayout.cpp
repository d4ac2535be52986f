/*
 * Lays out marked-up text as lines of positioned pieces. Build parses the markup into spans, cuts
 * them into tokens, measures these and decides each paragraph's direction, then fills lines in
 * reading order. Only after the breaks are fixed is each line put into visual order and given its
 * x positions, because reordering earlier would change which words wrap. Widths come from the
 * current TextShaper, summed token by token.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/FontAsset.h"
#include "platform/text/RichText.h"
#include "platform/text/TextShaper.h"

namespace plat {

namespace {
// The smallest unit that wrapping and reordering move. Its width stays 0 until Build measures it.
struct Token {
    enum Kind { Word, Space, Newline } kind;
    std::string text;
    Rgba color;
    std::string link;
    float width = 0.0f;
    bool rtl = false;
};

enum class Dir { Ltr, Rtl, Neutral };

// ASCII, Arabic-Indic and extended Arabic-Indic digits.
bool IsDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Signs that belong to a number they touch: "+15%", "1,5", "-3".
bool IsNumberSign(char32_t c) {
    return c == '+' || c == '-' || c == '%' || c == '.' || c == ',' || c == 0x066A;
}

// Digits are tested first because the Arabic-Indic ones sit among right-to-left letters yet read
// left to right. The symbol ranges keep signs, arrows and emoji from passing as letters through
// the broad test for code points from 0x00C0 up.
Dir DirOf(char32_t c) {
    if (IsDigit(c)) return Dir::Ltr;
    if (IsRtlCodePoint(c)) return Dir::Rtl;
    const bool symbol = c == 0x00D7 || c == 0x00F7 || (c >= 0x2000 && c <= 0x2BFF) || c >= 0x1F000;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0x00C0 && !symbol)) return Dir::Ltr;
    return Dir::Neutral;
}

// A word holding right-to-left letters splits into runs of one direction: digits (with the signs they
// touch) and Latin letters read left to right inside it. A neutral between two runs of one direction
// takes it; any other takes right to left, the word's own.
void SplitByDirection(Token word, std::vector<Token>& out) {
    const std::string& s = word.text;
    bool anyRtl = false;
    for (size_t i = 0; i < s.size() && !anyRtl;) anyRtl = DirOf(NextCodePoint(s, i)) == Dir::Rtl;
    if (!anyRtl) {  // most words: nothing to split, nothing to allocate
        out.push_back(std::move(word));
        return;
    }
    std::vector<size_t> starts;
    std::vector<char32_t> chars;
    std::vector<Dir> dirs;
    for (size_t i = 0; i < s.size();) {
        starts.push_back(i);
        chars.push_back(NextCodePoint(s, i));
        dirs.push_back(DirOf(chars.back()));
    }
    // An end marker, so the last run can take its length from starts[b] like the others.
    starts.push_back(s.size());
    const size_t n = dirs.size();
    for (size_t a = 0; a < n;) {
        if (dirs[a] != Dir::Neutral) {
            ++a;
            continue;
        }
        // Takes the whole neutral stretch at once. In a right-to-left word ending in "+15%", the
        // '+' touches the 1 and the '%' touches the 5, so "+15%" becomes one left-to-right run. A
        // bracket at the word's edge has a neighbour on one side only and goes right to left.
        size_t b = a;
        bool signsOnly = true;
        while (b < n && dirs[b] == Dir::Neutral) {
            signsOnly = signsOnly && IsNumberSign(chars[b]);
            ++b;
        }
        const bool touchesNumber =
            signsOnly && ((a > 0 && IsDigit(chars[a - 1])) || (b < n && IsDigit(chars[b])));
        const bool sameSides = a > 0 && b < n && dirs[a - 1] == dirs[b];
        const Dir d = touchesNumber ? Dir::Ltr : sameSides ? dirs[b] : Dir::Rtl;
        for (size_t k = a; k < b; ++k) dirs[k] = d;
        a = b;
    }
    for (size_t a = 0; a < n;) {
        size_t b = a;
        while (b < n && dirs[b] == dirs[a]) ++b;
        // The copy carries the word's colour and link to each run.
        Token t = word;
        t.text = s.substr(starts[a], starts[b] - starts[a]);
        t.rtl = dirs[a] == Dir::Rtl;
        out.push_back(std::move(t));
        a = b;
    }
}

// Digits count here, so a number is a left-to-right word and not a neutral one.
bool HasLtr(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        if (DirOf(NextCodePoint(s, i)) == Dir::Ltr) return true;
    }
    return false;
}

// Digits do not count here, so a number cannot decide a paragraph's direction.
bool HasLetter(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const char32_t c = NextCodePoint(s, i);
        if (DirOf(c) == Dir::Ltr && !IsDigit(c)) return true;
    }
    return false;
}

// Reverses each stretch that starts and ends with a word `inRun` accepts and holds nothing between them
// but such words, spaces and words of signs only.
template <class InRun>
void ReverseRuns(std::vector<const Token*>& toks, InRun inRun) {
    auto neutral = [](const Token& t) { return t.kind == Token::Space || (!t.rtl && !HasLtr(t.text)); };
    for (size_t a = 0; a < toks.size();) {
        if (!inRun(*toks[a])) {
            ++a;
            continue;
        }
        // Moves on only at an accepted word, so trailing spaces stay outside the run: "A B " with
        // both words accepted becomes "B A ", its last space still in place.
        size_t end = a + 1;  // one past the last word of the run
        for (size_t b = a + 1; b < toks.size(); ++b) {
            if (inRun(*toks[b])) {
                end = b + 1;
            } else if (!neutral(*toks[b])) {
                break;
            }
        }
        std::reverse(toks.begin() + a, toks.begin() + end);
        a = end;
    }
}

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
            // A wide character is a word by itself, which lets a line break between any two of
            // them.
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
            // Neighbouring words of one style (and wide characters) could merge, but breaking needs them
            // apart.
            if (kind == Token::Word) {
                SplitByDirection(std::move(t), out);
            } else {
                out.push_back(std::move(t));
            }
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
    // Line spacing is a fraction of the font size: 0.1 at size 20 adds 2.
    const float lineHeight = shaper.LineHeight(font, st.fontSize) + st.lineSpacing * st.fontSize;
    auto tokens = Tokenize(RichText::Parse(text, st.richText), st.color);
    float spaceWidth = -1.0f;
    for (auto& t : tokens) {
        if (t.kind == Token::Word) {
            t.width = shaper.Measure(font, st.fontSize, t.text);
        } else if (t.kind == Token::Space) {
            // Measured once, on the first space; the negative value means not yet. A tab is as
            // wide as one space.
            if (spaceWidth < 0) spaceWidth = shaper.Measure(font, st.fontSize, " ");
            t.width = spaceWidth * static_cast<float>(t.text.size());
        }
    }

    // A paragraph reads right to left when its first letter does (digits and signs decide nothing).
    std::vector<bool> paragraphRtl(1, false);
    // Gains an entry at each newline, so the paragraph index used while filling lines stays in
    // range.
    std::vector<bool> paragraphDecided(1, false);
    for (auto& t : tokens) {
        if (t.kind == Token::Newline) {
            paragraphRtl.push_back(false);
            paragraphDecided.push_back(false);
        } else if (t.kind == Token::Word && !paragraphDecided.back()) {
            if (t.rtl || HasLetter(t.text)) {
                paragraphRtl.back() = t.rtl;
                paragraphDecided.back() = true;
            }
        }
    }

    // Lines point into tokens, so that vector must not grow or shrink from here on.
    std::vector<std::vector<const Token*>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::vector<bool> lineRtl(1, paragraphRtl[0]);
    size_t paragraph = 0;
    // Spaces wait here until another word joins the same line. Those before a break or at the end
    // of the text are dropped and add no width, which keeps centred and right-aligned lines true
    // to their words. Spaces at a line's start are dropped too.
    std::vector<const Token*> pendingSpaces;
    float pendingWidth = 0.0f;
    for (auto& t : tokens) {
        if (t.kind == Token::Newline) {
            lines.emplace_back();
            widths.push_back(0.0f);
            lineRtl.push_back(paragraphRtl[++paragraph]);
            pendingSpaces.clear();
            pendingWidth = 0.0f;
        } else if (t.kind == Token::Space) {
            if (!lines.back().empty()) {
                pendingSpaces.push_back(&t);
                pendingWidth += t.width;
            }
        } else {
            // With a maximum of 100, a line of 60 and a space of 5, a word of 35 fits exactly and
            // one of 40 wraps. The 0.01 absorbs rounding. The first word of a line never wraps, so
            // one wider than the maximum runs over instead of leaving an empty line.
            const bool overflow = st.wrap && st.maxWidth > 0.0f && !lines.back().empty() &&
                                  widths.back() + pendingWidth + t.width > st.maxWidth + 0.01f;
            if (overflow) {
                lines.emplace_back();
                widths.push_back(0.0f);
                lineRtl.push_back(paragraphRtl[paragraph]);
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
        line.rightToLeft = lineRtl[li];
        const float box = st.maxWidth > 0.0f ? st.maxWidth : 0.0f;
        float x = st.align == TextHAlign::Left     ? 0.0f
                  : st.align == TextHAlign::Center ? (box - line.width) * 0.5f
                                                   : box - line.width;
        // Visual order: runs against the paragraph's direction keep their own order, placed in the
        // paragraph's.
        if (line.rightToLeft) {
            // Reversing everything also flips left-to-right phrases, so these are turned back.
            // With R right-to-left, "R one two" becomes "two one R" and then "one two R".
            std::reverse(toks.begin(), toks.end());
            ReverseRuns(toks, [](const Token& t) { return !t.rtl && HasLtr(t.text); });
        } else {
            ReverseRuns(toks, [](const Token& t) { return t.rtl; });
        }
        bool lastRtl = false;
        for (auto* t : toks) {
            TextPiece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
            // Left-to-right runs of one style draw as one string; right-to-left words stay apart,
            // because the shaper orders each string itself.
            const bool merge = last && !line.rightToLeft && !lastRtl && !t->rtl;
            lastRtl = t->rtl;
            // Colour and link belong to a whole piece, so a change in either starts a new one.
            if (merge && last->color == t->color && last->link == t->link) {
                last->text += t->text;
                last->width += t->width;
            } else {
                line.pieces.push_back({t->text, t->color, t->link, x, t->width});
            }
            // Advances for merged tokens too, so the next piece starts where the text before it
            // ends.
            x += t->width;
        }
        result.width = std::max(result.width, line.width);
        result.lines.push_back(std::move(line));
        top += lineHeight;
    }
    // Empty text still has one line, and a final newline adds another, so the height is at least
    // one line height.
    result.height = top;
    return result;
}

}  // namespace plat
