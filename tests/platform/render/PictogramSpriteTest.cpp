#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasRenderTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PictogramShape.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/ui/Image.h"

using namespace plat;
using P = Sprite::Pictogram;

namespace {

const std::pair<const char*, P> kPictograms[] = {
    {"shield", P::Shield}, {"helmet", P::Helmet}, {"armor", P::Armor}, {"gloves", P::Gloves},
    {"boot", P::Boot},     {"ring", P::Ring},     {"sword", P::Sword}, {"meat", P::Meat},
    {"key", P::Key},       {"lock", P::Lock},
};

// The pictogram sampled on a grid, row by row from the top.
std::vector<bool> Mask(P pictogram) {
    std::vector<bool> mask;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            mask.push_back(PictogramShape::Contains(pictogram, (x + 0.5f) / 64, (y + 0.5f) / 64));
    return mask;
}

}  // namespace

// Every pictogram is named in atlases by its own name, fills part of its box (neither a speck nor a
// square) and differs from every other one: icons a player tells apart.
TEST(PictogramShape, EachPictogramIsAShapeOfItsOwn) {
    EXPECT_EQ(PictogramShape::FromName("kite"), P::None);
    EXPECT_EQ(PictogramShape::FromName(""), P::None);
    std::vector<std::vector<bool>> masks;
    for (auto [name, pictogram] : kPictograms) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PictogramShape::FromName(name), pictogram);
        masks.push_back(Mask(pictogram));
        int inside = 0;
        for (bool b : masks.back()) inside += b;
        EXPECT_GT(inside, 64 * 64 * 15 / 100);
        EXPECT_LT(inside, 64 * 64 * 80 / 100);
    }
    for (std::size_t a = 0; a < masks.size(); ++a)
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
            EXPECT_GT(differ, 64 * 64 * 10 / 100) << kPictograms[a].first << " and " << kPictograms[b].first;
        }
    EXPECT_FLOAT_EQ(PictogramShape::Coverage(P::None, 10, 10, 64, 64), 0.0f);
}

// An atlas sprite with a pictogram: its name, colour and share are read, a bad share keeps the default and
// an unknown name draws no pictogram.
TEST(PictogramShape, AtlasSpritesNameTheirPictogramAndLabelSize) {
    auto atlas = SpriteAtlas::Parse(R"({"name": "Test", "sprites": [
        {"name": "def", "shape": "roundrect", "color": "#c0392b", "pictogram": "shield",
         "pictogramColor": "#ffffff", "pictogramScale": 0.6, "label": "-", "labelScale": 0.7},
        {"name": "odd", "pictogram": "kite", "pictogramScale": "big", "labelScale": [1]},
        {"name": "plain"}]})",
                                    "Test.spriteatlas");
    ASSERT_NE(atlas, nullptr);
    const Sprite* def = atlas->GetSprite("def");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->pictogram, P::Shield);
    EXPECT_FLOAT_EQ(def->pictogramColor.g, 1.0f);
    EXPECT_FLOAT_EQ(def->pictogramScale, 0.6f);
    EXPECT_FLOAT_EQ(def->labelScale, 0.7f);
    for (const char* name : {"odd", "plain"}) {
        const Sprite* s = atlas->GetSprite(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pictogram, P::None) << name;
        EXPECT_FLOAT_EQ(s->pictogramScale, 0.72f) << name;
        EXPECT_FLOAT_EQ(s->labelScale, 0.4f) << name;
    }
}

class PictogramSpriteTest : public CanvasRenderTest {};

// The pictogram is drawn in its colour in a centred square over the sprite's shape, which shows around it:
// a white shield on a red tile, at the canvas centre.
TEST_F(PictogramSpriteTest, APictogramIsDrawnOverTheShapeInItsColour) {
    Sprite tile;
    tile.name = "defence";
    tile.size = {128, 128};
    tile.shape = Sprite::Shape::RoundRect;
    tile.radius = 18;
    tile.color = {1, 0, 0, 1};
    tile.pictogram = P::Shield;
    tile.pictogramColor = Color::white();
    tile.pictogramScale = 0.7f;
    GameObject* o = GameObject::Create("Icon", root->transform(), true);
    o->rectTransform()->SetSizeDelta({200, 200});
    o->AddComponent<Image>()->SetSprite(&tile);
    Frame();
    // The tile spans 275..475 x 680..880 (y up); the shield's box 305..445 x 710..850, its point at the
    // bottom middle.
    EXPECT_EQ(backend.PixelAt(375, 780), 0xffffffu) << "the shield's middle";
    EXPECT_EQ(backend.PixelAt(315, 830), 0xffffffu) << "the shield's upper left";
    EXPECT_EQ(backend.PixelAt(375, 716), 0xffffffu) << "just above its point";
    EXPECT_EQ(backend.PixelAt(290, 780), 0xff0000u) << "the tile left of the shield";
    EXPECT_EQ(backend.PixelAt(312, 716), 0xff0000u) << "the tile beside the point";
    EXPECT_EQ(backend.PixelAt(375, 840), 0xff0000u) << "the dip in the top edge";
}

// A drawn picture's parts are read from the atlas with their shape, box, colours and flip; a part without a
// box of four numbers is skipped, the others kept in order.
TEST(SpriteParts, AtlasSpritesListTheShapesOfTheirPicture) {
    auto atlas = SpriteAtlas::Parse(R"({"name": "Test", "sprites": [
        {"name": "scene", "color": "#00000000", "parts": [
            {"shape": "rect", "box": [0, 0, 1, 0.5], "color": "#0000ff", "color2": "#ffffff"},
            {"shape": "triangle", "box": [0.1, 0.2, 0.3, 0.4], "color": "#00ff00", "flip": true},
            {"shape": "circle", "box": [0, 0], "color": "#ff0000"},
            {"shape": "roundrect", "box": [0, 0.5, 1, 0.5], "radius": 6, "color": "#ff0000"}]},
        {"name": "odd", "parts": "sky"}]})",
                                    "Test.spriteatlas");
    ASSERT_NE(atlas, nullptr);
    const Sprite* scene = atlas->GetSprite("scene");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->parts.size(), 3u) << "the part without a box is skipped";
    EXPECT_EQ(scene->parts[0].shape, Sprite::Shape::Rect);
    EXPECT_FLOAT_EQ(scene->parts[0].color.b, 1.0f);
    EXPECT_FLOAT_EQ(scene->parts[0].color2.r, 1.0f) << "the fade's bottom colour";
    EXPECT_EQ(scene->parts[1].shape, Sprite::Shape::Triangle);
    EXPECT_TRUE(scene->parts[1].flip);
    EXPECT_FALSE(scene->parts[0].flip);
    EXPECT_EQ(scene->parts[1].box, Rect(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(scene->parts[1].color2.g, 1.0f) << "no bottom colour: one colour";
    EXPECT_EQ(scene->parts[2].shape, Sprite::Shape::RoundRect);
    EXPECT_FLOAT_EQ(scene->parts[2].radius, 6.0f);
    ASSERT_NE(atlas->GetSprite("odd"), nullptr);
    EXPECT_TRUE(atlas->GetSprite("odd")->parts.empty());
}

// The parts are drawn in their boxes, later over earlier, over the sprite's own shape: a blue sky fading
// to white above a red ground, a green triangle pointing down over the sky, on a transparent tile; on a
// round tile the picture keeps to the circle.
TEST_F(PictogramSpriteTest, APicturesPartsAreDrawnInTheirBoxesInOrder) {
    Sprite scene;
    scene.name = "scene";
    scene.size = {200, 200};
    scene.color = {0, 0, 0, 0};
    Sprite::Part sky;
    sky.box = {0, 0, 1, 0.5f};
    sky.color = {0, 0, 1, 1};
    sky.color2 = {1, 1, 1, 1};
    Sprite::Part ground;
    ground.box = {0, 0.5f, 1, 0.5f};
    ground.color = ground.color2 = {1, 0, 0, 1};
    Sprite::Part peak;
    peak.shape = Sprite::Shape::Triangle;
    peak.box = {0.25f, 0, 0.5f, 0.5f};
    peak.color = peak.color2 = {0, 1, 0, 1};
    peak.flip = true;
    scene.parts = {sky, ground, peak};
    GameObject* o = GameObject::Create("Scene", root->transform(), true);
    o->rectTransform()->SetSizeDelta({200, 200});
    o->AddComponent<Image>()->SetSprite(&scene);
    Frame();
    // The tile spans 275..475 x 680..880 (y up): the sky is its upper half, the ground its lower half.
    EXPECT_EQ(backend.PixelAt(376, 700), 0xff0000u) << "the ground";
    EXPECT_EQ(backend.PixelAt(376, 877), 0x00ff00u) << "the flipped triangle's wide top";
    EXPECT_EQ(backend.PixelAt(376, 790), 0x00ff00u) << "just above its point, at the bottom of the sky";
    EXPECT_EQ(backend.PixelAt(280, 877) & 0xffu, 0xffu) << "the sky at its top is blue";
    EXPECT_LT((backend.PixelAt(280, 877) >> 16) & 0xffu, 0x10u);
    EXPECT_GT((backend.PixelAt(280, 783) >> 16) & 0xffu, 0xe0u) << "and near white at its bottom";
    EXPECT_EQ(backend.PixelAt(300, 820) & 0xffu, 0xffu) << "beside the triangle the sky shows";
    EXPECT_EQ(backend.PixelAt(260, 780), backend.PixelAt(260, 600)) << "nothing outside the tile";
    const std::uint32_t outside = backend.PixelAt(260, 600);
    EXPECT_EQ(backend.PixelAt(278, 683), 0xff0000u) << "the square tile's corner";
    Sprite disc = scene;
    disc.shape = Sprite::Shape::Circle;
    o->SetActive(false);
    GameObject* round = GameObject::Create("Round", root->transform(), true);
    round->rectTransform()->SetSizeDelta({200, 200});
    round->AddComponent<Image>()->SetSprite(&disc);
    Frame();
    EXPECT_EQ(backend.PixelAt(278, 683), outside) << "the corner outside the circle";
    EXPECT_EQ(backend.PixelAt(376, 700), 0xff0000u) << "the ground inside it";
}
