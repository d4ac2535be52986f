/*
 * Builds a screen from a JSON template and takes it through use: widgets are looked up by path,
 * two buttons tapped, a list measured, and the picture saved as a PNG and read back. The steps
 * share one screen and one software back end, which the world is given before the screen is built.
 * A frame runs after the build and after each tap, before the click counts are compared.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "../engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/render/SoftwareRenderBackend.h"

using namespace plat;

namespace {
GameObject* At(GameObject* root, std::string_view path) {
    // The path is relative to root and does not include root's own name; a path that leads nowhere
    // gives null.
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

class SampleScreenTest : public EngineTest {};

TEST_F(SampleScreenTest, TemplateBuildsTapsAndRendersToPng) {
    SoftwareRenderBackend backend;
    World::Instance().SetRenderBackend(&backend);
    GameObject* screen = TemplateReader::Instantiate("tests/data/engine/SampleScreen.json");
    ASSERT_NE(screen, nullptr);
    Frame();

    // Every widget kind made it from the template.
    EXPECT_NE(At(screen, "Buttons/OkButton")->GetComponent<Button>(), nullptr);
    EXPECT_NE(At(screen, "Volume")->GetComponent<Slider>(), nullptr);
    EXPECT_NE(At(screen, "List")->GetComponent<ScrollRect>(), nullptr);
    EXPECT_EQ(At(screen, "List/Viewport/Content")->transform()->childCount(), 8);
    EXPECT_FLOAT_EQ(At(screen, "Fills/FillRadial")->GetComponent<Image>()->fillAmount(), 0.75f);
    EXPECT_TRUE(At(screen, "Tabs/Tab1")->GetComponent<Toggle>()->isOn());

    // A tap through the real raycaster reaches the button found by path.
    int clicks = 0;
    At(screen, "Buttons/OkButton")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(EventSystem::TapObject(At(screen, "Buttons/OkButton")));
    Frame();
    EXPECT_EQ(clicks, 1);

    // The child canvas with its own raycaster takes taps too.
    int closes = 0;
    At(screen, "Popup/PopupButton")->GetComponent<Button>()->onClick.AddListener([&] { ++closes; });
    EventSystem::TapObject(At(screen, "Popup/PopupButton"));
    Frame();
    EXPECT_EQ(closes, 1);

    // The content of the scroll list was sized by its fitter to hold all eight rows.
    auto* content = At(screen, "List/Viewport/Content")->rectTransform();
    // Eight rows of 90 with seven gaps of 10 between them: 720 + 70 = 790.
    EXPECT_NEAR(content->rect().height, 8 * 90 + 7 * 10, 0.5f);

    const std::string dir = std::string(VARNEL_BINARY_DIR) + "/screenshots";
    const std::string file = dir + "/SampleScreen.png";
    // A picture left by an earlier run would let the load below pass, so it goes first.
    std::filesystem::remove(file);
    ASSERT_TRUE(backend.SaveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 750);
    EXPECT_EQ(png->h, 1560);
    SDL_FreeSurface(png);
    // The back end is a local of this test, so the world must drop its pointer before the test
    // returns.
    World::Instance().SetRenderBackend(nullptr);
}
