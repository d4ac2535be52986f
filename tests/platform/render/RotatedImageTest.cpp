#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "CanvasRenderTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/render/SoftwareRenderBackend.h"

using namespace plat;

namespace {

constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

// A picture of four quarters: red top left, green top right, blue bottom left, white bottom right.
class RotatedImageTest : public CanvasRenderTest {
protected:
    void SetUp() override {
        CanvasRenderTest::SetUp();
        file = std::filesystem::temp_directory_path() /
               ("varnel-quarters-" + std::to_string(::getpid()) + ".png");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const unsigned rgb = y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
            }
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        quarters.name = "quarters";
        quarters.size = {64, 64};
        quarters.file = file.string();
    }
    void TearDown() override {
        CanvasRenderTest::TearDown();
        std::filesystem::remove(file);
    }
    Image* Picture(Vector2 pos, Vector2 pivot, float degrees) {
        GameObject* o = GameObject::Create("Picture", root->transform(), true);
        o->rectTransform()->SetPivot(pivot);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta({200, 200});
        o->rectTransform()->SetLocalRotationZ(degrees);
        auto* img = o->AddComponent<Image>();
        img->SetSprite(&quarters);
        return img;
    }
    std::filesystem::path file;
    Sprite quarters;
};

// The picture expected at a screen point (y up) for the image placed at `at` with `pivot`, turned by
// `degrees` about its pivot: a quarter's colour, 0 outside, -1 near an edge (left out).
long Expected(Vector2 point, Vector2 at, Vector2 pivot, Vector2 size, float degrees) {
    const float r = -degrees * 3.14159265f / 180.0f;
    const float dx = point.x - at.x, dy = point.y - at.y;
    // Into the image's own axes, from its bottom-left corner.
    const float x = dx * std::cos(r) - dy * std::sin(r) + pivot.x * size.x;
    const float y = dx * std::sin(r) + dy * std::cos(r) + pivot.y * size.y;
    auto near = [](float v, float edge) { return std::fabs(v - edge) < 3.0f; };
    if (near(x, 0) || near(x, size.x / 2) || near(x, size.x) || near(y, 0) || near(y, size.y / 2) ||
        near(y, size.y))
        return -1;
    if (x < 0 || x > size.x || y < 0 || y > size.y) return 0;
    const bool top = y > size.y / 2, left = x < size.x / 2;
    return top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
}

}  // namespace

// A sprite turned with its transform is drawn turned the same way (anticlockwise for a positive angle)
// about its pivot, on whatever path the drawer takes for it: the picture is compared with the expected one
// on a grid of points, with the fast paths on and off.
TEST_F(RotatedImageTest, TurnedSpritesDrawTurnedAboutTheirPivot) {
    struct Case {
        float degrees;
        Vector2 pivot;
        Vector2 size;
    };
    const Case cases[] = {
        {0, {0.5f, 0.5f}, {200, 200}},   {90, {0.5f, 0.5f}, {200, 200}},  {-90, {0.5f, 0.5f}, {200, 200}},
        {270, {0.5f, 0.5f}, {200, 200}}, {180, {0.5f, 0.5f}, {200, 200}}, {45, {0.5f, 0.5f}, {200, 200}},
        {90, {0, 0.5f}, {240, 120}},     {-90, {1, 0}, {240, 120}},       {30, {0, 0}, {160, 220}},
    };
    const Vector2 at{375, 780};  // the canvas centre
    for (bool fast : {true, false}) {
        backend.SetFastPaths(fast);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.degrees << " degrees, pivot " << c.pivot.x << ","
                                            << c.pivot.y << ", fast paths " << fast);
            Image* picture = Picture({0, 0}, c.pivot, c.degrees);
            picture->rectTransform()->SetSizeDelta(c.size);
            Frame();
            const unsigned background = backend.PixelAt(5, 5);
            int wrong = 0, checked = 0;
            for (int y = 500; y <= 1060; y += 7) {
                for (int x = 95; x <= 655; x += 7) {
                    const long want = Expected({x + 0.5f, y + 0.5f}, at, c.pivot, c.size, c.degrees);
                    if (want < 0) continue;
                    ++checked;
                    const unsigned got = backend.PixelAt(x, y);
                    if (got != (want == 0 ? background : static_cast<unsigned>(want))) ++wrong;
                }
            }
            EXPECT_GT(checked, 5000);
            EXPECT_EQ(wrong, 0);
            Object::Destroy(picture->gameObject());
            Frame();
        }
    }
}
