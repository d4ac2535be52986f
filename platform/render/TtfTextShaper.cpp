/*
 * Measures and renders UTF-8 text with SDL_ttf across a chain of fallback fonts. Runs cuts the
 * string into stretches that one font draws, taking fonts from the cache behind Open; Measure adds
 * up their widths, and Render draws them and joins them on a common baseline. The cached fonts are
 * shared and keep their settings, so Prepare must set script, direction and outline before a run
 * is sized or drawn.
 */
#include "platform/render/TtfTextShaper.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/text/FontAsset.h"

namespace plat {

TtfTextShaper::TtfTextShaper() {
    // When this fails, Open yields null for every file: Measure then returns 0, LineHeight its
    // estimate and Render null.
    m_ok = TTF_WasInit() || TTF_Init() == 0;
    if (!m_ok) Log::Error("Text rendering is unavailable: {}", TTF_GetError());
}

TtfTextShaper::~TtfTextShaper() {
    for (auto& [k, f] : m_fonts) {
        if (f) TTF_CloseFont(f);
    }
}

_TTF_Font* TtfTextShaper::Open(const std::string& file, int px) {
    auto key = std::make_pair(file, px);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* f = m_ok ? TTF_OpenFont(file.c_str(), px) : nullptr;
    if (!f && m_ok) Log::Error("Font file '{}' could not be opened: {}", file, TTF_GetError());
    // Failures are cached as null too, so a bad file is tried and logged once per size and not at
    // every text.
    m_fonts[key] = f;
    return f;
}

std::vector<TtfTextShaper::Run> TtfTextShaper::Runs(const FontAsset& font, int px, std::string_view s) {
    std::vector<Run> runs;
    std::vector<TTF_Font*> chain;
    for (auto& file : font.files()) {
        if (TTF_Font* f = Open(file, px)) chain.push_back(f);
    }
    if (chain.empty()) return runs;
    // NextCodePoint moves i past the character, so start to i are exactly its bytes.
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        const char32_t c = NextCodePoint(s, i);
        TTF_Font* pick = nullptr;
        // Keep the current run's font while it has the character (spaces, marks, digits stay in the run).
        if (!runs.empty() && TTF_GlyphIsProvided32(runs.back().font, c)) pick = runs.back().font;
        if (!pick) {
            for (TTF_Font* f : chain) {
                if (TTF_GlyphIsProvided32(f, c)) {
                    pick = f;
                    break;
                }
            }
        }
        // A character that no font has stays in the current run, or goes to the first font, so no
        // text is dropped.
        if (!pick) pick = runs.empty() ? chain.front() : runs.back().font;
        if (runs.empty() || runs.back().font != pick) runs.push_back({pick, {}});
        runs.back().text.append(s.substr(start, i - start));
    }
    return runs;
}

// The first character that tells a script decides for the whole run. In "5 म" the digit and the
// space match nothing, then U+092E gives Deva. Text without such a character stays Latn, left to
// right.
void TtfTextShaper::Prepare(_TTF_Font* f, std::string_view text, int outline) {
    const char* script = "Latn";
    bool rtl = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        // Arabic digits are written left to right, so a run of digits alone must not turn the
        // direction.
        const bool arabicDigit = (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
        if (c >= 0x0600 && c <= 0x06FF && !arabicDigit) {
            script = "Arab";
            rtl = true;
            break;
        }
        if (c >= 0x0900 && c <= 0x097F) {
            script = "Deva";
            break;
        }
        if (IsWideCodePoint(c)) {
            script = "Hani";
            break;
        }
    }
    TTF_SetFontScriptName(f, script);
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontOutline(f, outline);
}

float TtfTextShaper::Measure(const FontAsset& font, float pixelSize, std::string_view utf8) {
    const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
    float w = 0;
    for (auto& run : Runs(font, px, utf8)) {
        Prepare(run.font, run.text, 0);
        int rw = 0, rh = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &rw, &rh) == 0) w += static_cast<float>(rw);
    }
    // Fonts open at whole pixel sizes, so the width is scaled back: at size 10.4 the font has 10
    // pixels, and a width of 50 becomes 52.
    return w * pixelSize / static_cast<float>(px);
}

float TtfTextShaper::LineHeight(const FontAsset& font, float pixelSize) {
    const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
    for (auto& file : font.files()) {
        if (TTF_Font* f = Open(file, px)) return static_cast<float>(TTF_FontLineSkip(f)) * pixelSize / px;
    }
    // With no usable font a line still gets a height, so layouts do not collapse.
    return pixelSize * 1.2f;
}

// The surface returned is not kept here; the caller has to free it.
SDL_Surface* TtfTextShaper::Render(const FontAsset& font, float pixelSize, std::string_view utf8,
                                   int outline) {
    const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
    auto runs = Runs(font, px, utf8);
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0, ascent = 0;
    std::vector<int> ascents;
    for (auto& run : runs) {
        Prepare(run.font, run.text, outline);
        SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        // LineHeight uses the cached font without Prepare, so no outline is left on it.
        TTF_SetFontOutline(run.font, 0);
        if (!s) continue;
        parts.push_back(s);
        ascents.push_back(TTF_FontAscent(run.font));
        width += s->w;
        ascent = std::max(ascent, TTF_FontAscent(run.font));
    }
    if (parts.empty()) return nullptr;
    // Parts with a smaller ascent start lower. With ascents 20 and 15 and heights 25 and 22, the
    // second part starts at 5 and ends at 27, so the height is 27.
    for (size_t i = 0; i < parts.size(); ++i) height = std::max(height, ascent - ascents[i] + parts[i]->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    int x = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Copies colour and alpha as they are; blending onto the transparent surface would darken
        // the soft edges of the glyphs.
        SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - ascents[i], parts[i]->w, parts[i]->h};
        SDL_BlitSurface(parts[i], nullptr, out, &dst);
        x += parts[i]->w;
        SDL_FreeSurface(parts[i]);
    }
    return out;
}

}  // namespace plat
