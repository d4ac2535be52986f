#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "../engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/SoftwareRenderBackend.h"

using namespace plat;

namespace {

class UnchangedFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root", nullptr, true);
        root->AddComponent<Canvas>();
    }
    Image* Add(const char* name, Vector2 pos, Vector2 size, Color c, const Sprite* sprite = nullptr) {
        GameObject* o = GameObject::Create(name, root->transform(), true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta(size);
        auto* img = o->AddComponent<Image>();
        img->color = c;
        if (sprite) img->SetSprite(sprite);
        return img;
    }
    GameObject* root = nullptr;
};

// Largest difference of one colour channel between two back ends' pictures, and how many pixels differ.
std::pair<int, int> Compare(SoftwareRenderBackend& a, SoftwareRenderBackend& b) {
    int worst = 0, differing = 0;
    for (int y = 0; y < 1560; ++y) {
        for (int x = 0; x < 750; ++x) {
            const unsigned p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            if (p == q) continue;
            ++differing;
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                 static_cast<int>((q >> shift) & 0xFF)));
        }
    }
    return {worst, differing};
}

}  // namespace

// A screen left alone is drawn once: later frames build the same list and the back end keeps its
// picture. A change draws again, and so does a lost picture (a window uncovered).
TEST_F(UnchangedFrameTest, UnchangedFramesAreNotDrawnAgain) {
    SoftwareRenderBackend backend;
    World::Instance().SetRenderBackend(&backend);
    Image* square = Add("Square", {0, 0}, {200, 200}, {1, 0, 0, 1});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(backend.framesDrawn(), 1);
    EXPECT_EQ(backend.framesUnchanged(), 29);
    EXPECT_EQ(backend.PixelAt(375, 780), 0xff0000u);

    square->color = {0, 0, 1, 1};
    Frame();
    Frame();
    EXPECT_EQ(backend.framesDrawn(), 2);
    EXPECT_EQ(backend.PixelAt(375, 780), 0x0000ffu);

    backend.Invalidate();
    Frame();
    EXPECT_EQ(backend.framesDrawn(), 3);
    World::Instance().SetRenderBackend(nullptr);
}

// Headless, the software back end draws only when a screenshot is taken, and then the last frame.
TEST_F(UnchangedFrameTest, HeadlessDrawsOnlyForAScreenshot) {
    SoftwareRenderBackend backend;
    backend.SetDrawOnlyForScreenshots(true);
    World::Instance().SetRenderBackend(&backend);
    Image* square = Add("Square", {0, 0}, {200, 200}, {1, 0, 0, 1});
    for (int i = 0; i < 10; ++i) {
        square->color = {0.1f * static_cast<float>(i), 1, 0, 1};
        Frame();
    }
    EXPECT_EQ(backend.framesDrawn(), 0);
    const auto file = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots" / "headless-on-demand.png";
    ASSERT_TRUE(backend.SaveScreenshot(file.string()));
    EXPECT_EQ(backend.framesDrawn(), 1);
    EXPECT_EQ(backend.PixelAt(375, 780), 0xe6ff00u);  // the last colour, (0.9, 1, 0)
    ASSERT_TRUE(backend.SaveScreenshot(file.string()));
    EXPECT_EQ(backend.framesDrawn(), 1);  // nothing new to draw
    World::Instance().SetRenderBackend(nullptr);
}

// The fast paths draw what the plain calls draw: tinted textures (baked once used again), opaque copies
// without blending, coloured text, a full-screen opaque quad over things it hides, a dimming quad blended
// straight into the surface. Opaque pixels are identical; partly transparent ones (edges, the dimming) may
// differ by the rounding of SDL's other blitters, never by more than two levels.
TEST_F(UnchangedFrameTest, FastPathsDrawThePlainPicture) {
    Sprite disc, panel, opaque;
    disc.size = {120, 120};
    disc.shape = Sprite::Shape::Circle;
    disc.color = {1, 1, 1, 1};
    panel.size = {300, 200};
    panel.shape = Sprite::Shape::RoundRect;
    panel.radius = 24;
    panel.color = {0.9f, 0.9f, 0.9f, 0.8f};
    opaque.size = {750, 1560};
    opaque.shape = Sprite::Shape::Rect;
    opaque.color = {0.3f, 0.5f, 0.7f, 1};

    Add("Hidden", {0, 300}, {400, 400}, {1, 0, 0, 1}, &disc);
    Add("Background", {0, 0}, {750, 1560}, {0.8f, 0.9f, 1, 1}, &opaque);
    Add("Tinted disc", {-150, 200}, {120, 120}, {1, 0.5f, 0.2f, 1}, &disc);
    Add("Faded panel", {100, -100}, {300, 200}, {0.4f, 1, 0.4f, 0.6f}, &panel);
    Add("White disc", {0, -400}, {120, 120}, {1, 1, 1, 1}, &disc);
    GameObject* label = GameObject::Create("Label", root->transform(), true);
    label->rectTransform()->SetSizeDelta({600, 80});
    auto* text = label->AddComponent<Text>();
    text->SetText("Coins 12,345");
    text->SetFontSize(48);
    text->color = {1, 0.8f, 0.2f, 1};
    auto draw = [](SoftwareRenderBackend& fast, SoftwareRenderBackend& plain) {
        Frame();
        DrawList list;
        SceneRenderer::Build(list);
        for (int i = 0; i < 3; ++i) {  // the tints are baked the second time they are drawn
            fast.Draw(list);
            plain.Draw(list);
        }
        return Compare(fast, plain);
    };
    SoftwareRenderBackend fast, plain;
    plain.SetFastPaths(false);
    const auto [worst, differing] = draw(fast, plain);
    EXPECT_LE(worst, 2);
    EXPECT_LT(differing, 750 * 1560 / 100) << "differing pixels";
    EXPECT_EQ(fast.PixelAt(375, 1200), plain.PixelAt(375, 1200));  // the opaque background

    Add("Dimming", {0, 0}, {750, 1560}, {0, 0, 0, 0.5f});
    const auto [dimmedWorst, dimmedDiffering] = draw(fast, plain);
    EXPECT_LE(dimmedWorst, 2);
    (void)dimmedDiffering;
}
