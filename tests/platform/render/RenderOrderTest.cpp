#include <gtest/gtest.h>

#include "CanvasRenderTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/render/SoftwareRenderBackend.h"

using namespace plat;

class RenderOrderTest : public CanvasRenderTest {
protected:
    Image* Square(const char* name, Transform* parent, Vector2 pos, Color c, float size = 200) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta({size, size});
        auto* img = o->AddComponent<Image>();
        img->color = c;
        return img;
    }
};

// Later siblings draw on top; a nested canvas with override sorting draws above a later sibling canvas
// of lower order, however the hierarchy is arranged.
TEST_F(RenderOrderTest, CanvasOrderAndHierarchyDecideWhatIsOnTop) {
    Square("Red", root->transform(), {0, 0}, {1, 0, 0, 1});
    Image* green = Square("Green", root->transform(), {0, 0}, {0, 1, 0, 1});
    auto* nested = green->gameObject()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    GameObject* other = GameObject::Create("Other", nullptr, true);
    other->AddComponent<Canvas>()->SetSortingOrder(3);
    Square("Blue", other->transform(), {0, 0}, {0, 0, 1, 1}, 100);
    Frame();
    EXPECT_EQ(backend.PixelAt(375, 780), 0x00ff00u);  // green (5) above blue (3) above red (0)
    nested->SetSortingOrder(1);
    Frame();
    EXPECT_EQ(backend.PixelAt(375, 780), 0x0000ffu);
    EXPECT_EQ(backend.PixelAt(375 + 80, 780), 0x00ff00u);  // outside the small blue square
}

// A sprite drawn as a shape, filled radially, covers the filled side and not the other.
TEST_F(RenderOrderTest, RadialFillDrawsItsSector) {
    Sprite disc;
    disc.name = "disc";
    disc.size = {200, 200};
    disc.color = {1, 1, 1, 1};
    disc.shape = Sprite::Shape::Rect;
    Image* img = Square("Fill", root->transform(), {0, 0}, {1, 1, 0, 1});
    img->SetSprite(&disc);
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = 0;  // from the bottom, clockwise: the left half first
    img->SetFillAmount(0.5f);
    Frame();
    EXPECT_EQ(backend.PixelAt(375 - 50, 780), 0xffff00u);
    EXPECT_NE(backend.PixelAt(375 + 50, 780), 0xffff00u);
}
