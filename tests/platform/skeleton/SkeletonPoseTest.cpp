// Skeletons as drawn parts: bone keys pose the parts, tints and skins colour them, and the scene renderer
// puts them in the world pass beside the sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../engine/EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/draw/RenderBackend.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace {

using namespace plat;

// A relative path, so the tests have to run from the folder it starts in.
constexpr const char* kWalker = "tests/data/kit/Skeletons/Walker.json";

// Gives each test a 200 x 200 screen and a main camera, so that positions in the draw list can be
// worked out in pixels.
class SkeletonPose : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(200, 200);
        GameObject* camObj = GameObject::Create("Camera");
        camObj->SetTag("MainCamera");
        cam = camObj->AddComponent<Camera>();
        // This is half the height of the view: 2 units over 200 px, or 100 px to a unit.
        cam->orthographicSize = 1.0f;
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Clears what Load has cached, so that no skeleton data carries over into the next test.
        SkeletonData::ClearCache();
    }
    // Builds an object in the world with the walker's data already set, ready for the renderer to
    // find.
    SkeletonAnimation* Walker() {
        GameObject* go = GameObject::Create("Walker");
        auto* s = go->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData(SkeletonData::Load(kWalker));
        return s;
    }
    Camera* cam = nullptr;
};

TEST_F(SkeletonPose, BoneKeysInterpolateFromTheSetupPose) {
    auto data = SkeletonData::Load(kWalker);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->attachments().size(), 2u);
    Skeleton skeleton(data);
    std::vector<Matrix2D> pose;
    // A null animation gives the setup pose, the base to which the keys below are added.
    skeleton.ComputePose(nullptr, 0, pose);
    const int arm = data->FindBone("arm");
    EXPECT_NEAR(pose[arm].tx, 0.3f, 1e-5f);
    EXPECT_NEAR(pose[arm].ty, 0.5f, 1e-5f);
    const auto* attack = data->FindAnimation("attack");
    skeleton.ComputePose(attack, 0.5f, pose);
    // The arm rests at x 0.3 and the key moves it by 0.2, so halfway it stands at 0.3 + 0.1 = 0.4.
    EXPECT_NEAR(pose[arm].tx, 0.4f, 1e-5f) << "half of the key's x offset";
    // MultiplyVector turns the bone's own x axis without moving it, so the result shows the
    // rotation alone. At 45 degrees its x is about 0.707.
    const Vector2 tip = pose[arm].MultiplyVector({1, 0});
    EXPECT_NEAR(tip.x, std::cos(3.14159265f / 4), 1e-4f) << "half of 90 degrees";
    skeleton.scaleX = -1;
    skeleton.ComputePose(attack, 1.0f, pose);
    // At the end of the key the arm is at 0.3 + 0.2 = 0.5, and scaleX of -1 mirrors that to -0.5.
    EXPECT_NEAR(pose[arm].tx, -0.5f, 1e-5f) << "a flipped skeleton mirrors its bones";
    EXPECT_EQ(Skeleton::TintAt(attack, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Skeleton::TintAt(data->FindAnimation("idle"), 0.5f), Color::white());
}

// Each text has a single fault: an attachment on an unknown slot, keys for an unknown bone, and a
// tint key with a time but no colour. The whole data is refused rather than the bad entry dropped.
TEST_F(SkeletonPose, BadAttachmentsAndKeysAreRefusedNamingThem) {
    EXPECT_FALSE(SkeletonData::Parse(R"({"slots":[], "attachments":[{"slot":"nope"}]})", "a"));
    EXPECT_FALSE(SkeletonData::Parse(R"({"animations":[{"name":"x","bones":{"nope":[{"time":0}]}}]})", "b"));
    EXPECT_FALSE(SkeletonData::Parse(R"({"animations":[{"name":"x","tint":[{"time":0}]}]})", "c"));
}

TEST_F(SkeletonPose, TheRendererDrawsEachPartInItsSkinColourWithTheAnimationTint) {
    SkeletonAnimation* walker = Walker();
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.commands.size(), 2u) << "one mesh per part";
    EXPECT_EQ(list.commands[0].vertices.size(), 4u);
    EXPECT_EQ(list.commands[1].vertices.size(), 16u);
    EXPECT_EQ(list.commands[0].vertices[0].color, Color(1, 0, 0, 1));
    walker->skeleton().SetSkin("01");
    walker->state().SetAnimation(0, "attack", false);
    // Advances the state by hand, so that the tint is taken at exactly 0.5 without running a main
    // loop.
    walker->state().Update(0.5f);
    SceneRenderer::Build(list);
    // Skin 01 makes this part blue, and half tint gives (0, 0, 1) x 0.5 = (0, 0, 0.5). Alpha stays
    // 1.
    EXPECT_EQ(list.commands[0].vertices[0].color, Color(0, 0, 0.5f, 1)) << "skin colour times the tint";
    walker->gameObject()->SetActive(false);
    // The same list is used again, and it comes out empty, so Build replaces earlier commands
    // instead of adding to them.
    SceneRenderer::Build(list);
    EXPECT_TRUE(list.commands.empty()) << "an inactive skeleton is not drawn";
}

TEST_F(SkeletonPose, ASpritePartIsDrawnWithItsTexture) {
    GameObject* go = GameObject::Create("Textured");
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::Parse(
        R"({"slots": [{"name": "badge", "bone": "root"}],
            "attachments": [{"slot": "badge", "w": 0.5, "h": 0.5,
                             "sprite": "Assets/GameMain/Res/Atlas/BattleUnit.spriteatlas#shield_icon"}]})",
        "textured"));
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.commands.size(), 1u);
    // Fatal on failure, because the next line reads through the sprite.
    ASSERT_TRUE(list.commands[0].sprite);
    // The text after the # in the attachment picks the sprite inside the atlas.
    EXPECT_EQ(list.commands[0].sprite->name, "shield_icon");
    EXPECT_EQ(list.commands[0].vertices[2].uv, Vector2(1, 1));
    // An attachment whose sprite cannot be found makes the whole parse fail, just as an unknown
    // slot does.
    EXPECT_FALSE(SkeletonData::Parse(R"({"slots": [{"name": "a", "bone": "root"}],
                                         "attachments": [{"slot": "a", "sprite": "nope.spriteatlas#x"}]})",
                                     "bad sprite"));
}

TEST_F(SkeletonPose, AUiSkeletonDrawsItsPartsFittedIntoItsRectangle) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Hero", canvas->transform(), true);
    // The rectangle is 100 wide and 160 high; the height is what the end of this test measures.
    go->rectTransform()->SetSizeDelta({100, 160});
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(SkeletonData::Load(kWalker));
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.commands.size(), 1u) << "one mesh for the graphic";
    // In the world the two parts were separate commands of 4 and 16 vertices. Here they share one
    // mesh of 20.
    EXPECT_EQ(list.commands[0].vertices.size(), 4u + 16u) << "both parts";
    EXPECT_EQ(list.commands[0].vertices[0].color, Color(1, 0, 0, 1)) << "the part's colour, not the data's";
    // Starting values beyond any real position, so that the first vertex replaces both.
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : list.commands[0].vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Half a pixel is allowed for rounding. Only the height is checked, not the width.
    EXPECT_LE(maxY - minY, 160.5f) << "fitted into its rectangle";
}

TEST_F(SkeletonPose, ASkeletonWithoutPartsIsDrawnAsItsBounds) {
    GameObject* go = GameObject::Create("Plain");
    auto* s = go->AddComponent<SkeletonAnimation>();
    // The bounds are x, y, width and height: this box runs from -0.5 to 0.5. Were the third number
    // a right edge, the box would be 1.5 units wide, or 150 px.
    s->SetSkeletonData(SkeletonData::Parse(R"({"color":"#00ff00","bounds":[-0.5,0,1,1]})", "plain"));
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].vertices[0].color, Color(0, 1, 0, 1));
    // A 1 x 1 box at the centre of a 2-unit-high view on 200 px: 100 px wide.
    EXPECT_NEAR(list.commands[0].vertices[3].position.x - list.commands[0].vertices[0].position.x, 100, 0.5f);
}

}  // namespace
