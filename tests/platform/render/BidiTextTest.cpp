#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "../engine/EngineTestSupport.h"
#include "platform/engine/AssetCache.h"
#include "platform/render/TtfTextShaper.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextLayout.h"

using namespace plat;

namespace {
// The alpha of a white-on-transparent surface, row by row.
std::vector<std::uint8_t> Alpha(SDL_Surface* s, int x0, int w, int h) {
    std::vector<std::uint8_t> a;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            Uint32 px;
            std::memcpy(&px, static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
            Uint8 r, g, b, al;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &al);
            a.push_back(al);
        }
    }
    SDL_UnlockSurface(s);
    return a;
}

// One past the rightmost column with ink.
int InkEnd(SDL_Surface* s, int h) {
    for (int x = s->w - 1; x >= 0; --x) {
        for (auto al : Alpha(s, x, 1, h)) {
            if (al) return x + 1;
        }
    }
    return 0;
}
}  // namespace

class BidiTextTest : public EngineTest {};

// An Arabic line drawn piece by piece as the drawer does, with the real shaper: the number that opens it
// ends up at its right end with its digits in reading order, drawn exactly as in a left-to-right text.
TEST_F(BidiTextTest, DigitsInsideArabicAreDrawnInReadingOrder) {
    auto shaper = std::make_shared<TtfTextShaper>();
    TextShaper::SetCurrent(shaper);
    const FontAsset* font = AssetCache::GetFont("tests/data/engine/SampleFont.json");
    ASSERT_NE(font, nullptr);
    TextSettings st;
    st.font = font;
    st.fontSize = 32;
    st.maxWidth = 0;
    for (const char* text : {"+15% هجوم", "15% هجوم"}) {
        const std::string number = text[0] == '+' ? "+15%" : "15%";
        const std::string reversed = text[0] == '+' ? "+51%" : "51%";
        auto layout = TextLayout::Build(text, st);
        ASSERT_EQ(layout.lines.size(), 1u);
        const auto& line = layout.lines[0];
        const int width = static_cast<int>(std::ceil(line.width));
        SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, width, 80, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(drawn, nullptr, 0);
        int height = 0;
        for (auto& p : line.pieces) {
            SDL_Surface* s = shaper->Render(*font, 32, p.text, 0);
            if (!s) continue;
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{static_cast<int>(std::lround(p.x)), 0, s->w, s->h};
            SDL_BlitSurface(s, nullptr, drawn, &dst);
            height = std::max(height, s->h);
            SDL_FreeSurface(s);
        }
        SDL_Surface* good = shaper->Render(*font, 32, number, 0);
        SDL_Surface* bad = shaper->Render(*font, 32, reversed, 0);
        ASSERT_TRUE(good && bad);
        ASSERT_EQ(good->w, bad->w);
        ASSERT_LE(good->w, width);
        ASSERT_LE(good->h, height);
        const int h = good->h;
        const int ink = InkEnd(good, h);
        const int x0 = InkEnd(drawn, h) - ink;
        ASSERT_GE(x0, 0) << text;
        EXPECT_EQ(Alpha(drawn, x0, ink, h), Alpha(good, 0, ink, h)) << text;
        EXPECT_NE(Alpha(good, 0, good->w, h), Alpha(bad, 0, bad->w, h));  // the check can tell them apart
        SDL_FreeSurface(good);
        SDL_FreeSurface(bad);
        SDL_FreeSurface(drawn);
    }
    TextShaper::SetCurrent(nullptr);
}
