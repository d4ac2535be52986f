#pragma once

#include <memory>
#include <string_view>

namespace plat {

class FontAsset;

// Measures shaped text in a font at a pixel size. The default estimates from character counts (no font
// files needed); the render module installs one that shapes with the real fonts and their fallbacks,
// so layout and drawing agree.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual float Measure(const FontAsset& font, float pixelSize, std::string_view utf8) = 0;
    virtual float LineHeight(const FontAsset& font, float pixelSize) = 0;

    static TextShaper& Current();
    static void SetCurrent(std::shared_ptr<TextShaper> shaper);  // null restores the estimate
};

// Character-count estimate: 0.55 em per letter, 1 em per CJK ideograph, 1.2 em lines.
class EstimateTextShaper : public TextShaper {
public:
    float Measure(const FontAsset& font, float pixelSize, std::string_view utf8) override;
    float LineHeight(const FontAsset& font, float pixelSize) override;
};

// Decodes one UTF-8 code point at `i`, advancing it; U+FFFD per maximal malformed subpart.
char32_t NextCodePoint(std::string_view s, size_t& i);
bool IsWideCodePoint(char32_t c);
bool IsRtlCodePoint(char32_t c);

}  // namespace plat
