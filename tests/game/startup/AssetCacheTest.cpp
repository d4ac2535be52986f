/*
 * Drives the sprite, prefab and font caches with real load requests over a small content folder
 * that the test writes itself. A test writes an asset file, asks for it, steps the main loop with
 * Frames and then reads the outcome, because a request delivers nothing before a later update. The
 * caches are reached through static functions and so outlive a test, which is why CacheFixture
 * empties them at both ends. The font cache is not among those it resets, so the font test does
 * that by hand.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Utility/FontLoadManage.h"
#include "GameMain/Scripts/Utility/PrefabLoadManage.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "game/startup/StartupFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/render/TtfTextShaper.h"
#include "platform/text/FontAsset.h"

using namespace Varnel;

namespace {
// One sprite is enough: "coin" is the hit, and a lookup of "gem" in the same atlas shows what a
// missing name gives.
const char* kIcons =
    R"({"name":"Icons","sprites":[{"name":"coin","size":[64,64],"color":"#ffcc00","shape":"circle"}]})";

// The base constructor runs first, so root exists before the content root is pointed at it. On the
// way out this destructor runs before the base one, so the caches are emptied while the modules
// are still up.
struct CacheFixture : StartupFixture {
    explicit CacheFixture(const std::string& name) : StartupFixture(name) {
        SpriteLoadManage::Cache().Reset();
        PrefabLoadManage::Cache().Reset();
        plat::AssetCache::Clear();
        plat::AssetSource::SetContentRoot(root.string());
    }
    ~CacheFixture() {
        SpriteLoadManage::Cache().Reset();
        PrefabLoadManage::Cache().Reset();
        plat::AssetCache::Clear();
    }
};
}  // namespace

TEST(AssetCaches, ASpriteArrivesAtALaterUpdateAndRepeatedRequestsJoin) {
    CacheFixture f("sprites");
    f.Write("Assets/GameMain/Res/Atlas/Icons.spriteatlas", kIcons);
    EXPECT_TRUE(SpriteLoadManage::IsPreloadReady()) << "nothing requested yet";
    int arrived = 0;
    SpriteLoadManage::LoadAtlas("Icons", [&] { ++arrived; });
    SpriteLoadManage::LoadAtlas("Icons", [&] { ++arrived; });  // the second request joins the first
    EXPECT_FALSE(SpriteLoadManage::IsPreloadReady());
    EXPECT_EQ(SpriteLoadManage::Sprite("Icons", "coin"), nullptr) << "not before it has arrived";
    f.Frames(2);
    // Joining shares the load but keeps both callbacks, so the counter reaches 2 and not 1.
    EXPECT_EQ(arrived, 2);
    EXPECT_TRUE(SpriteLoadManage::IsPreloadReady());
    ASSERT_NE(SpriteLoadManage::Sprite("Icons", "coin"), nullptr);
    EXPECT_EQ(SpriteLoadManage::Sprite("Icons", "gem"), nullptr);
    EXPECT_EQ(SpriteLoadManage::Sprite("Missing", "coin"), nullptr);
}

TEST(AssetCaches, AFailedAssetIsReportedInsteadOfWaitedForForEver) {
    CacheFixture f("failed");
    plat::LogCapture log;
    SpriteLoadManage::LoadAtlas("Nowhere");
    f.Frames(2);
    // A failed request leaves the preload unready, so whoever waits on IsPreloadReady must also
    // look at Failures() to tell a failed load from a slow one.
    EXPECT_FALSE(SpriteLoadManage::IsPreloadReady());
    ASSERT_EQ(SpriteLoadManage::Cache().Failures().size(), 1u);
    EXPECT_EQ(SpriteLoadManage::Cache().Failures()[0], "Assets/GameMain/Res/Atlas/Nowhere.spriteatlas");
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Nowhere.spriteatlas"));
}

TEST(AssetCaches, OnlyTheBattleBackgroundFolderIsPreloadedAndSkipsFiveSevenAndTwelve) {
    CacheFixture f("prefabs");
    PrefabLoadManage::LoadAllPrefabInDirectory("Other");
    EXPECT_FALSE(PrefabLoadManage::Cache().IsRequested("Assets/GameMain/Res/Prefab/Other/Bg_001.prefab"));
    EXPECT_TRUE(PrefabLoadManage::IsPreloadReady());
    // The loop writes Bg_001 to Bg_014 without gaps, so a null for 5, 7 or 12 below means the
    // loader skipped it and not that its file was absent.
    for (int i = 1; i <= 14; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "BattleBg/Bg_%03d", i);
        f.Write(std::string("Assets/GameMain/Res/Prefab/") + name + ".prefab", R"({"name":"Bg"})");
    }
    PrefabLoadManage::LoadDefaultPrefab();
    f.Frames(2);
    EXPECT_TRUE(PrefabLoadManage::IsPreloadReady());
    EXPECT_NE(PrefabLoadManage::Prefab("BattleBg/Bg_001"), nullptr);
    EXPECT_NE(PrefabLoadManage::Prefab("BattleBg/Bg_014"), nullptr);
    for (const char* never : {"BattleBg/Bg_005", "BattleBg/Bg_007", "BattleBg/Bg_012"})
        EXPECT_EQ(PrefabLoadManage::Prefab(never), nullptr) << never;
}

// A font handed out by the font cache stays a font when the engine's asset cache is cleared under it (as a
// run or a test does): texts that still name it are shaped with it, not with freed memory.
TEST(AssetCaches, AFontOfTheFontCacheOutlivesTheEnginesAssetCache) {
    CacheFixture f("fonts");
    FontLoadManage::Fonts().Reset();
    f.Write("Assets/GameMain/Res/Fonts/Test.asset", R"({"name": "Test", "file": "DejaVuSans.ttf"})");
    FontLoadManage::LoadFont("Test");
    f.Frames(2);
    const plat::FontAsset* font = FontLoadManage::GetFont("Test");
    ASSERT_NE(font, nullptr);
    plat::TtfTextShaper shaper;
    // The height taken before the clear is the reference: the same pointer must give the same
    // measure afterwards.
    const float height = shaper.LineHeight(*font, 20);
    plat::AssetCache::Clear();
    EXPECT_EQ(FontLoadManage::GetFont("Test"), font);
    EXPECT_EQ(font->name(), "Test");
    EXPECT_FLOAT_EQ(shaper.LineHeight(*font, 20), height);
    EXPECT_GT(shaper.Measure(*font, 20, "Wave 5"), 0.0f);
    FontLoadManage::Fonts().Reset();
}
