#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/draw/DrawList.h"
#include "platform/render/SoftwareBlitter.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "platform/render/WindowRenderBackend.h"

using namespace plat;

namespace {

// A software renderer over its own ARGB8888 surface, as the back end has.
struct Canvas {
    explicit Canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::uint32_t* pixels() const { return static_cast<std::uint32_t*>(surface->pixels); }
    std::size_t count() const { return static_cast<std::size_t>(surface->w) * surface->h; }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

enum class Texels { Opaque, MixedAlpha, Uniform };

// A texture's pixels the way the drawer makes them (RGBA bytes), with every kind of alpha in it.
SDL_Surface* MakePicture(std::mt19937& random, int w, int h, Texels kind) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const std::uint32_t uniform = random();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = kind == Texels::Uniform ? uniform : static_cast<std::uint32_t>(random());
            Uint8 a = static_cast<Uint8>(v >> 24);
            if (kind == Texels::Opaque) a = 255;
            if (kind == Texels::MixedAlpha && (x + y) % 3 == 0) a = (x % 2) ? 255 : 0;  // runs of each kind
            if (kind == Texels::Uniform) a = 176;
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(
                s->format, static_cast<Uint8>(v), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v >> 16), a);
        }
    }
    return s;
}

int WorstChannel(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift : {0, 8, 16, 24})
        worst = std::max(
            worst, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
    return worst;
}

// A board of small scaled sprites over a backdrop drawn a fraction of a pixel smaller than its texture, a
// uniformly translucent dimming sprite, a clipped list of panels and a mask with a hole.
struct SampleFrame {
    SampleFrame() {
        backdrop.color = {0.2f, 0.4f, 0.3f, 1};
        ball.shape = Sprite::Shape::Circle;
        ball.color = {1, 0.8f, 0.2f, 1};
        dim.color = {0, 0, 0, 0.69f};
        panel.shape = Sprite::Shape::RoundRect;
        panel.radius = 18;
        panel.color = {0.9f, 0.9f, 0.95f, 1};
        list.width = 750;
        list.height = 1560;
        auto quad = [&](const Sprite* s, float x, float y, float w, float h, Color c = Color::white()) {
            DrawCommand cmd;
            cmd.sprite = s;
            cmd.textureSize = {w, h};
            cmd.vertices = {{{x, y}, c, {0, 0}},
                            {{x, y + h}, c, {0, 1}},
                            {{x + w, y + h}, c, {1, 1}},
                            {{x + w, y}, c, {1, 0}}};
            cmd.indices = {0, 1, 2, 2, 3, 0};
            list.commands.push_back(cmd);
            return &list.commands.back();
        };
        quad(&backdrop, 13.7f, 72.1f, 722.6f, 1403.8f);
        std::mt19937 random(2000);
        std::uniform_real_distribution<float> x(0, 730), y(60, 1500);
        for (int i = 0; i < 400; ++i) quad(&ball, x(random), y(random), 19.6f, 19.6f);
        quad(&dim, 0, 0, 750, 1560);
        for (int i = 0; i < 4; ++i) {
            DrawCommand* p = quad(&panel, 40, 300.0f + 260 * i, 670, 240, {0.4f, 0.6f, 1, 1});
            p->clipped = true;
            p->clip = Rect(30, 420, 690, 700);
        }
        DrawCommand mask;  // the whole screen but a hole, in a translucent colour
        const Color shade{0, 0, 0, 0.72f};
        for (Vector2 v : {Vector2{0, 0}, Vector2{0, 1560}, Vector2{750, 1560}, Vector2{750, 0},
                          Vector2{195, 220}, Vector2{195, 340}, Vector2{555, 340}, Vector2{555, 220}})
            mask.vertices.push_back({v, shade, {0, 0}});
        mask.indices = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
        list.commands.push_back(mask);
    }
    Sprite backdrop, ball, dim, panel;
    DrawList list;
};

int WorstAgainst(const SoftwareRenderBackend& plain, const std::function<unsigned(int, int)>& pixel,
                 int& differing) {
    int worst = 0;
    differing = 0;
    for (int py = 0; py < 1560; ++py) {
        for (int px = 0; px < 750; ++px) {
            const unsigned p = pixel(px, py), q = plain.PixelAt(px, py);
            if (p == q) continue;
            ++differing;
            worst = std::max(worst, WorstChannel(p, q));
        }
    }
    return worst;
}

}  // namespace

// Copies straight into the surface land where SDL's software renderer puts them: unscaled copies give
// SDL's picture to the bit (blending included), scaled ones sample the same texels (opaque pixels
// identical, blended ones within two levels); a scaled copy the clip or the edge cuts is left to SDL.
TEST(SoftwareBlitterTest, CopiesDrawWhatSdlDraws) {
    std::mt19937 random(26);
    Canvas sdl(300, 300), ours(300, 300);
    int drawn = 0, declined = 0, scaledDrawn = 0;
    for (int i = 0; i < 300; ++i) {
        const Texels kind = static_cast<Texels>(i % 3);
        const int tw = 1 + static_cast<int>(random() % 90), th = 1 + static_cast<int>(random() % 90);
        SDL_Surface* picture = MakePicture(random, tw, th, kind);
        SoftwareBlitter::Image image;
        ASSERT_TRUE(SoftwareBlitter::Prepare(picture, image));
        EXPECT_EQ(image.uniform, kind == Texels::Uniform);
        EXPECT_EQ(image.opaque, kind == Texels::Opaque);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.renderer, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

        SDL_Rect src{0, 0, tw, th};
        if (i % 4 == 1) {  // a part of the picture
            src.x = static_cast<int>(random() % tw);
            src.y = static_cast<int>(random() % th);
            src.w = 1 + static_cast<int>(random() % (tw - src.x));
            src.h = 1 + static_cast<int>(random() % (th - src.y));
        }
        std::uniform_real_distribution<float> at(-40, 260), scale(0.4f, 2.2f);
        SDL_FRect dst{at(random), at(random), static_cast<float>(src.w), static_cast<float>(src.h)};
        if (i % 2 == 0) {
            dst.w *= scale(random);
            dst.h *= scale(random);
        } else if (i % 6 == 3) {  // a fraction of a pixel short: SDL drops a column and a row or two
            dst.w -= 0.6f;
            dst.h -= 1.3f;
        }
        const bool clipped = i % 5 == 0;
        SDL_Rect clip{static_cast<int>(random() % 150), static_cast<int>(random() % 150), 150, 150};
        if (!clipped) clip = {0, 0, 300, 300};

        for (std::size_t p = 0; p < sdl.count(); ++p)
            sdl.pixels()[p] = ours.pixels()[p] = random() | 0xFF000000u;
        SDL_RenderSetClipRect(sdl.renderer, clipped ? &clip : nullptr);
        SDL_RenderCopyF(sdl.renderer, texture, &src, &dst);
        SDL_RenderFlush(sdl.renderer);
        const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                             static_cast<int>(dst.h)};
        const bool scaled = whole.w != src.w || whole.h != src.h;
        if (whole.w <= 0 || whole.h <= 0 || !SoftwareBlitter::Copy(image, src, whole, clip, ours.surface)) {
            ++declined;
        } else {
            ++drawn;
            if (scaled) ++scaledDrawn;
            int worst = 0;
            for (std::size_t p = 0; p < sdl.count(); ++p) {
                const int d = WorstChannel(sdl.pixels()[p], ours.pixels()[p]);
                if (d > worst) worst = d;
            }
            if (!scaled || kind == Texels::Opaque) {
                EXPECT_EQ(worst, 0) << "case " << i << " texture " << tw << "x" << th << " scaled " << scaled;
            } else {
                EXPECT_LE(worst, 2) << "case " << i;
            }
        }
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
    }
    EXPECT_GT(drawn, 200);
    EXPECT_GT(scaledDrawn, 50);
    EXPECT_GT(declined, 0);  // clipped scaled copies exist in the table
}

// The blended fill is SDL's rectangle fill to the bit, for every alpha and for rectangles of every width
// (the wide loop takes four pixels at a time, the rest one by one).
TEST(SoftwareBlitterTest, FillsBlendLikeSdl) {
    std::mt19937 random(7);
    Canvas sdl(64, 64), ours(64, 64);
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (std::size_t p = 0; p < sdl.count(); ++p)
            sdl.pixels()[p] = ours.pixels()[p] = random() | 0xFF000000u;
        const Uint8 r = static_cast<Uint8>(random()), g = static_cast<Uint8>(random()),
                    b = static_cast<Uint8>(random());
        const SDL_Rect rect{static_cast<int>(random() % 20), static_cast<int>(random() % 20),
                            1 + static_cast<int>(random() % 44), 1 + static_cast<int>(random() % 44)};
        SDL_SetRenderDrawColor(sdl.renderer, r, g, b, static_cast<Uint8>(alpha));
        SDL_RenderFillRect(sdl.renderer, &rect);
        SDL_RenderFlush(sdl.renderer);
        SoftwareBlitter::Fill(ours.surface, rect, r, g, b, static_cast<Uint8>(alpha));
        int worst = 0;
        for (std::size_t p = 0; p < sdl.count(); ++p)
            worst = std::max(worst, WorstChannel(sdl.pixels()[p], ours.pixels()[p]));
        EXPECT_EQ(worst, 0) << "alpha " << alpha;
    }
}

// Through the drawer, the sample frame's direct copies and fills draw what the plain SDL calls draw.
TEST(SoftwareBlitterTest, DirectCopiesThroughTheDrawerKeepThePlainPicture) {
    SampleFrame frame;
    SoftwareRenderBackend fast, plain;
    plain.SetFastPaths(false);
    for (int i = 0; i < 3; ++i) {  // tints baked the second time
        fast.Draw(frame.list);
        plain.Draw(frame.list);
    }
    int differing = 0;
    EXPECT_LE(WorstAgainst(
                  plain, [&](int x, int y) { return fast.PixelAt(x, y); }, differing),
              2);
    EXPECT_LT(differing, 750 * 1560 / 50);
    EXPECT_EQ(fast.PixelAt(375, 280), plain.PixelAt(375, 280));  // inside the hole: the backdrop, not dimmed
    EXPECT_NE(fast.PixelAt(375, 100), fast.PixelAt(375, 280));   // outside it: dimmed
}

// A window without a GPU: SDL draws into the window's surface (32-bit, no alpha), and so does the drawer;
// the picture is the plain one.
TEST(SoftwareBlitterTest, ASoftwareWindowDrawsThePlainPicture) {
    SampleFrame frame;
    WindowRenderBackend window(750, 1560);
    if (!window.ok()) GTEST_SKIP() << "no window on this display driver";
    SoftwareRenderBackend plain;
    plain.SetFastPaths(false);
    for (int i = 0; i < 3; ++i) {
        window.Draw(frame.list);
        plain.Draw(frame.list);
    }
    const auto file = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots" / "software-window.png";
    ASSERT_TRUE(window.SaveScreenshot(file.string()));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_TRUE(shot);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_TRUE(argb);
    ASSERT_EQ(argb->w, 750);
    ASSERT_EQ(argb->h, 1560);
    const auto pixel = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + (1559 - y) * argb->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    };
    int differing = 0;
    EXPECT_LE(WorstAgainst(plain, pixel, differing), 2);
    EXPECT_LT(differing, 750 * 1560 / 50);
    SDL_FreeSurface(argb);
}
