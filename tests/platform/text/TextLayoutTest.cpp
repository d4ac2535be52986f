#include <gtest/gtest.h>

#include <cctype>

#include <string>

#include "platform/text/FontAsset.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextShaper.h"

using namespace plat;

namespace {
std::string Joined(const std::vector<RichSpan>& spans) {
    std::string out;
    for (auto& s : spans)
        out += "[" + s.text + (s.hasColor ? "|c" : "") + (s.link.empty() ? "" : "|" + s.link) + "]";
    return out;
}
}  // namespace

TEST(RichText, MarkupTable) {
    struct Case {
        const char* markup;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "[plain]"},
        {"a <color=#ff0000>red</color> b", "[a ][red|c][ b]"},
        {"<color=\"red\">x</color>", "[x|c]"},
        {"<color=blue>x", "[x|c]"},  // unclosed: to the end
        {"<link=\"terms\">T</link> and <link=id2>U</link>", "[T|terms][ and ][U|id2]"},
        {"<link=\"a\"><color=#00ff00>both</color></link>", "[both|c|a]"},
        {"<b>bold</b> <i>it</i>", "[bold it]"},  // styles without a look of their own do not split
        {"1 < 2 and <unknown> tag", "[1 < 2 and <unknown> tag]"},  // not markup: kept as text
        {"<color=#zzz>x</color>", "[<color=#zzz>x]"},              // a bad colour is no tag
        {"line<br>break", "[line\nbreak]"},
        {"trailing <", "[trailing <]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(RichText::Parse(c.markup, true)), c.expected) << c.markup;
    EXPECT_EQ(Joined(RichText::Parse("a <color=red>b</color>", false)), "[a <color=red>b</color>]");
    EXPECT_EQ(RichText::Strip("<color=red>Hi</color> <link=x>there</link>"), "Hi there");
}

TEST(RichText, ColourTagValues) {
    auto spans = RichText::Parse("<color=#11223344>x</color>", true);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].color, (Rgba{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(Rgba::Parse("#abc"), (Rgba{0xaa, 0xbb, 0xcc, 255}));
    EXPECT_FALSE(Rgba::Parse("#12345").has_value());
    EXPECT_FALSE(Rgba::Parse("").has_value());
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { TextShaper::SetCurrent(nullptr); }  // the estimate: 0.55 em a letter
    std::unique_ptr<FontAsset> font = FontAsset::SystemDefault();
    TextSettings Settings(float width, TextHAlign align = TextHAlign::Left) {
        TextSettings s;
        s.font = font.get();
        s.fontSize = 20;  // a letter is 11 wide, a line 24 high
        s.maxWidth = width;
        s.align = align;
        return s;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndHonoursLineBreaks) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 0, 1},    // no width: one line
        {"aaaa bbbb cccc", 90, 3},   // "aaaa bbbb" is 99 wide: no two words fit
        {"aaaa bbbb cccc", 100, 2},  // 99 fits, 154 does not
        {"aaaaaaaaaaaaaaa", 50, 1},  // a long word overflows rather than breaking
        {"a\nb\n\nc", 0, 4},         // explicit breaks, an empty line kept
        {"你好世界你好", 45, 3},     // ideographs break anywhere: 20 each
        {"", 100, 1},
    };
    for (const Case& c : cases) {
        auto r = TextLayout::Build(c.text, Settings(c.width));
        EXPECT_EQ(static_cast<int>(r.lines.size()), c.lines) << c.text << " @" << c.width;
        EXPECT_FLOAT_EQ(r.height, 24.0f * c.lines) << c.text;
    }
    TextSettings s = Settings(100);
    s.wrap = false;
    EXPECT_EQ(TextLayout::Build("aaaa bbbb cccc", s).lines.size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentAndPieces) {
    auto r = TextLayout::Build("ab <color=red>cd</color>", Settings(200, TextHAlign::Right));
    ASSERT_EQ(r.lines.size(), 1u);
    const auto& pieces = r.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 2u);  // one per style
    EXPECT_EQ(pieces[0].text, "ab ");
    EXPECT_EQ(pieces[1].text, "cd");
    EXPECT_FLOAT_EQ(pieces[1].x + pieces[1].width, 200.0f);
    auto c = TextLayout::Build("abcd", Settings(200, TextHAlign::Center));
    EXPECT_FLOAT_EQ(c.lines[0].pieces[0].x, (200 - 44) / 2.0f);
}

TEST_F(TextLayoutTest, RightToLeftParagraphsRunInVisualOrder) {
    auto r = TextLayout::Build("مرحبا بالعالم", Settings(0));
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_TRUE(r.lines[0].rightToLeft);
    ASSERT_GE(r.lines[0].pieces.size(), 3u);
    EXPECT_EQ(r.lines[0].pieces.front().text, "بالعالم");  // the second word is drawn leftmost
    EXPECT_EQ(r.lines[0].pieces.back().text, "مرحبا");
}

// Inside right-to-left text, numbers (with the signs they touch) and Latin words read left to right and
// are placed right to left with the words around them; no piece mixes the two directions, because the
// shaper gives each piece one direction.
TEST_F(TextLayoutTest, NumbersAndLatinInsideRightToLeftTextKeepTheirOrder) {
    struct Case {
        const char* text;
        const char* visual;  // the pieces of each line from left to right, lines apart by '/'
        const char* rtl;     // each line's direction, 'R' or 'L'
    };
    const Case cases[] = {
        {"+15% هجوم", "هجوم| |+15%", "R"},  // the number comes first, so it is drawn rightmost
        {"هجوم +15%", "+15%| |هجوم", "R"},
        {"15%\nخصم", "15%/خصم",
         "LR"},  // the shop's "{0}%\n..." filled: a line of digits alone reads left to right
        {"الهجوم x3 الآن", "الآن| |x3| |الهجوم", "R"},
        {"هجومx3", "x3|هجوم", "R"},             // a Latin run inside an Arabic word
        {"هجوم+15%درع", "درع|+15%|هجوم", "R"},  // the signs stay with their digits
        {"الآن abc 12 الهجوم", "الهجوم| |abc| |12| |الآن",
         "R"},  // a left-to-right stretch keeps its inner order
        {"الضرر -10% تحت 50%", "50%| |تحت| |-10%| |الضرر", "R"},
        {"هجوم: 5", "5| |هجوم:", "R"},  // a neutral between two directions takes the paragraph's
        {"ab مرحبا بالعالم cd", "ab |بالعالم| |مرحبا| cd", "L"},  // Arabic inside English
        {"+15% attack", "+15% attack", "L"},
    };
    auto mixes = [](const std::string& s) {
        bool rtl = false, digitOrLatin = false;
        for (size_t i = 0; i < s.size();) {
            const char32_t c = NextCodePoint(s, i);
            rtl = rtl || IsRtlCodePoint(c);
            digitOrLatin = digitOrLatin || (c < 0x80 && std::isalnum(static_cast<int>(c)));
        }
        return rtl && digitOrLatin;
    };
    for (const Case& c : cases) {
        auto r = TextLayout::Build(c.text, Settings(0));
        std::string visual, rtl;
        for (auto& line : r.lines) {
            if (!visual.empty()) visual += "/";
            rtl += line.rightToLeft ? "R" : "L";
            float x = 0;
            for (size_t p = 0; p < line.pieces.size(); ++p) {
                visual += (p ? "|" : "") + line.pieces[p].text;
                EXPECT_FALSE(mixes(line.pieces[p].text)) << c.text << ": " << line.pieces[p].text;
                EXPECT_FLOAT_EQ(line.pieces[p].x, x) << c.text;  // pieces laid side by side, left to right
                x += line.pieces[p].width;
            }
        }
        EXPECT_EQ(visual, c.visual) << c.text;
        EXPECT_EQ(rtl, c.rtl) << c.text;
    }
}
