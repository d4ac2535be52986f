/*
 * Holds the process-wide text shaper and the fallback that measures by adding an estimated advance
 * per code point. Slot creates one shared pointer on first use and SetCurrent replaces it, with
 * the estimate standing in for null, so Current can dereference without a check. A reference from
 * Current stays valid across a later SetCurrent only if something else still owns that shaper.
 */
#include "platform/text/TextShaper.h"

#include "platform/core/TextEncoding.h"

namespace plat {

namespace {
std::shared_ptr<TextShaper>& Slot() {
    static std::shared_ptr<TextShaper> s = std::make_shared<EstimateTextShaper>();
    return s;
}
}  // namespace

TextShaper& TextShaper::Current() {
    return *Slot();
}
void TextShaper::SetCurrent(std::shared_ptr<TextShaper> shaper) {
    Slot() = shaper ? std::move(shaper) : std::make_shared<EstimateTextShaper>();
}

char32_t NextCodePoint(std::string_view s, size_t& i) {
    bool valid;
    return TextEncoding::Next(s, i, valid);
}

bool IsWideCodePoint(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

bool IsRtlCodePoint(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

float EstimateTextShaper::Measure(const FontAsset&, float pixelSize, std::string_view utf8) {
    float w = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        // At pixel size 20 a wide character adds 20 and another adds 11.
        w += IsWideCodePoint(c) ? pixelSize : pixelSize * 0.55f;
    }
    return w;
}

float EstimateTextShaper::LineHeight(const FontAsset&, float pixelSize) {
    return pixelSize * 1.2f;
}

}  // namespace plat
