#include <gtest/gtest.h>

#include "GameMain/Scripts/UI/UIChapterChestResultForm.h"
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"
#include "GameMain/Scripts/UI/UIItem/UIItemsFlyForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIUnlockNewFunctionForm.h"

using namespace Varnel;

namespace {

plat::OrderedDictionary<int, int> LevelTable() {
    // The shape of the Level table: total experience to reach each level.
    return {{1, 0}, {2, 75}, {3, 175}, {4, 300}, {5, 450}};
}

}  // namespace

TEST(MainScreenLevelBar, ThresholdsMultiLevelGainsAndTheTopLevel) {
    struct Case {
        int level;
        float exp;
        int expectLevel;
        float expectFill;
    } cases[] = {
        {1, 0, 1, 0.0f},              // a fresh profile
        {1, 74, 1, 74.0f / 75.0f},    // one short of the threshold
        {1, 75, 2, 0.0f},             // exactly the threshold raises the level
        {1, 125, 2, 0.5f},            // half way through level 2
        {1, 320, 4, 20.0f / 150.0f},  // several levels in one refresh
        {5, 10000, 5, 0.0f},          // the top level: empty bar, no further rise
        {3, 100, 3, 75.0f / 125.0f},  // a stored level is never lowered; the fill uses its distance
    };
    for (const Case& c : cases) {
        auto got = UIMainForm::ComputeLevel(c.level, c.exp, LevelTable());
        EXPECT_EQ(got.level, c.expectLevel) << c.level << " " << c.exp;
        EXPECT_NEAR(got.fill, c.expectFill, 1e-5) << c.level << " " << c.exp;
    }
}

TEST(MainScreenCounters, CompactTextAndCountsBeyondSixtyFourBits) {
    EXPECT_EQ(UIMainForm::CoinText(BIorF(static_cast<std::int64_t>(1500))), "1.5K");
    EXPECT_EQ(UIMainForm::CoinText(BIorF(static_cast<std::int64_t>(999))), "999");
    // 10^30 does not fit a 64-bit integer: the large-number text instead of a failed conversion.
    BIorF huge(plat::BigInteger::Pow10(30));
    EXPECT_EQ(UIMainForm::CoinText(huge), "1.00F");
}

TEST(MainScreenTabs, EachTabOpensItsScreenAndShowsItsBlocks) {
    const auto& looks = UIMainForm::TabSpecs;
    ASSERT_EQ(looks.size(), 5u);
    EXPECT_STREQ(looks[0].objectName, "shop_toggle");
    EXPECT_EQ(looks[0].screen, EnumUIForm::UIShopForm);
    EXPECT_FALSE(looks[0].heroInfo);
    EXPECT_TRUE(looks[0].rightTopInfo);
    EXPECT_EQ(looks[2].screen, EnumUIForm::UIBattlePrepareForm);
    EXPECT_EQ(looks[2].redPoint, 0) << "the battle tab has no red point";
    EXPECT_FALSE(looks[3].heroInfo || looks[3].settingBtn || looks[3].rightTopInfo)
        << "heroes hides the top bar";
    EXPECT_TRUE(looks[4].heroInfo && !looks[4].settingBtn && looks[4].rightTopInfo);
    for (std::size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(static_cast<int>(looks[i].type), static_cast<int>(i) + 1);
}

TEST(CounterFlyAnimation, StepsByTheAmountOverTheIconsRoundedUpAndEndsAtTheTarget) {
    BIorF target(static_cast<std::int64_t>(1000));
    auto steps = CounterFlyAnimation::Steps(target, 100, 6);
    std::vector<std::int64_t> got;
    for (const BIorF& s : steps) got.push_back(static_cast<std::int64_t>(s));
    EXPECT_EQ(got, (std::vector<std::int64_t>{917, 934, 951, 968, 985, 1000}));
    // More icons than coins: every step is 1 and the counter stays at the target once reached.
    auto small = CounterFlyAnimation::Steps(BIorF(static_cast<std::int64_t>(10)), 3, 5);
    EXPECT_EQ(static_cast<std::int64_t>(small.back()), 10);
    EXPECT_EQ(static_cast<std::int64_t>(small[2]), 10);
}

TEST(FlyingIcons, EveryItemTypeHasItsSpriteAndEndPoint) {
    using T = UIItemsFlyParam::ItemType;
    struct Case {
        T type;
        const char* sprite;
        const char* end;
    } cases[] = {{T::GEM, "icon_zuanshi", "gemEndPoint"},
                 {T::COIN, "icon_jinbi", "coinEndPoint"},
                 {T::DUNGEONKEY, "icon_yaoshi", "greenKeyEndPoint"},
                 {T::BATTLECOIN, "icon_jinbi", "battleCoinEndPoint"},
                 {T::ADTICKET, "icon_quan", "adTicketEndPoint"},
                 {T::REDBOTTLE, "icon_yaoshui", "coinEndPoint"},
                 {T::Food, "icon_darou", "coinEndPoint"},
                 {T::BattleGem, "icon_zuanshi", "battlingform_gemEndPoint"},
                 {T::HEROTOKEN, "", "shopPoint"}};
    for (const Case& c : cases) {
        auto target = UIItemsFlyForm::TargetOf(c.type);
        EXPECT_EQ(target.sprite, c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(target.endPoint, c.end) << static_cast<int>(c.type);
    }
}

TEST(ChapterChestAndNewFunction, IconsAndTitlesByType) {
    EXPECT_STREQ(UIChapterChestResultForm::IconOf(WaveChestType::Coin), "ui_coin");
    EXPECT_STREQ(UIChapterChestResultForm::IconOf(WaveChestType::Gem), "ui_gem");
    // One spelling of the epic key's sprite, the one the shop and the goods table use.
    EXPECT_STREQ(UIChapterChestResultForm::IconOf(WaveChestType::Epickey), "ui_epicKey");
    EXPECT_EQ(UIChapterChestResultForm::IconOf(static_cast<WaveChestType>(7)), nullptr);
    EXPECT_EQ(UIChapterChestResultForm::TitleWordOf(WaveChestType::Gem), 106);
    EXPECT_STREQ(UIUnlockNewFunctionForm::IconOf(Data::FunctionUnlockType::Gear), "icon_gear");
    EXPECT_EQ(UIUnlockNewFunctionForm::NameWordOf(Data::FunctionUnlockType::Hero), 537);
    EXPECT_STREQ(UIUnlockNewFunctionForm::IconOf(Data::FunctionUnlockType::ChapterChest), "");
}
