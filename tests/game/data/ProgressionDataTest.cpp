/*
 * Checks how the diver-level, guide, goods and function modules turn table rows into answers. Each
 * test fills a DataFixture with rows written as column and text pairs, loads the modules it needs
 * and then queries them through Get. The rows have to be in place before Load, and Reload swaps in
 * a new table for a module that is already loaded. Lookups that miss are checked as closely as
 * those that hit, since callers rely on 0, -1, null or an empty string.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Function/DataFunction.h"
#include "GameMain/Scripts/Data/Goods/DataGoods.h"
#include "GameMain/Scripts/Data/Guide/DataGuide.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

// With player level 6 and diver level 1, level 2 is unlocked (5) and costs 200, so 250 coins light
// the point and 150 do not. Level 3 needs player level 10 and is not considered. At diver level 3
// nothing is left to buy.
TEST(DataDiverLevelTest, RedPointWhenAnUnreachedLevelBeforeTheFirstLockedOneIsAffordable) {
    DataFixture data;
    data.Table<DRDiverLevel>({
        {{"Id", "1"}, {"UnlockLevel", "1"}, {"Cost", "100"}},
        {{"Id", "2"}, {"UnlockLevel", "5"}, {"Cost", "200"}},
        {{"Id", "3"}, {"UnlockLevel", "10"}, {"Cost", "300"}},
    });
    data.Load<DataPlayer, DataDiverLevel>();
    auto& diver = data.Get<DataDiverLevel>();
    // A reference into the live profile, so each case changes what the module reads without
    // loading again.
    auto& profile = (*data.Get<DataPlayer>().userData);

    struct Case {
        int level;
        int diverLevel;
        int coins;
        bool redPoint;
    };
    // {5, 1, 200}: the player level is exactly the second level's unlock level.
    const Case cases[] = {
        {6, 1, 250, true},  {6, 1, 150, false}, {3, 1, 100000, false}, {6, 0, 100, true},
        {12, 2, 300, true}, {12, 3, 0, false},  {5, 1, 200, true},
    };
    for (const auto& c : cases) {
        profile.level = c.level;
        profile.diverLevel = c.diverLevel;
        profile.coinNum = BIorF(c.coins);
        EXPECT_EQ(diver.DiverLevelRedPoint(), c.redPoint) << c.level << "/" << c.diverLevel << "/" << c.coins;
    }
    EXPECT_EQ(diver.MaxLevel(), 3);
}

TEST(DataDiverLevelTest, MaxLevelIsTheLargestIdWhateverTheRowOrder) {
    DataFixture data;
    data.Table<DRDiverLevel>({{{"Id", "3"}}, {{"Id", "1"}}, {{"Id", "2"}}});
    data.Load<DataDiverLevel>();
    EXPECT_EQ(data.Get<DataDiverLevel>().MaxLevel(), 3);
    // The ids keep the row order; only the maximum is independent of it.
    EXPECT_EQ(data.Get<DataDiverLevel>().GetAllData(), (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(data.Get<DataDiverLevel>().DiverLevelRedPoint());  // no profile module
    // Loaded again from a shorter table, and from an empty one.
    data.Reload<DRDiverLevel, DataDiverLevel>({{{"Id", "2"}}, {{"Id", "1"}}});
    EXPECT_EQ(data.Get<DataDiverLevel>().MaxLevel(), 2);
    // An empty table must bring the maximum back to 0 and not leave the earlier 2 standing.
    data.Reload<DRDiverLevel, DataDiverLevel>({});
    EXPECT_EQ(data.Get<DataDiverLevel>().MaxLevel(), 0);
}

// Group 2 has the rows 12 and 10 in that order. Its ids are sorted to 10, 12, yet its previous
// group is 1, taken from row 12, which stands first in the table, and not the 5 of row 10.
TEST(DataGuideTest, GroupsRunInAscendingIdsAndTheFirstRowNamesThePreviousGroup) {
    DataFixture data;
    data.Table<DRGuide>({
        {{"Id", "12"}, {"Group", "2"}, {"PrevGroup", "1"}},
        {{"Id", "10"}, {"Group", "2"}, {"PrevGroup", "5"}},
        {{"Id", "11"}, {"Group", "3"}, {"PrevGroup", "2"}, {"DelayTime", "0.5"}, {"Form", "BtnFight"}},
    });
    data.Load<DataGuide>();
    auto& guide = data.Get<DataGuide>();

    ASSERT_NE(guide.GetGroup(2), nullptr);
    EXPECT_EQ(*guide.GetGroup(2), (std::vector<int>{10, 12}));
    EXPECT_EQ(guide.GetGroup(4), nullptr);
    EXPECT_EQ(guide.GetPrevGroup(2), 1);
    EXPECT_EQ(guide.GetPrevGroup(3), 2);
    EXPECT_EQ(guide.GetPrevGroup(4), -1);

    // Index 2 is one past the end of group 2, and group 9 does not exist; both give id 0.
    const std::tuple<int, int, int> steps[] = {{2, 0, 10}, {2, 1, 12}, {2, 2, 0}, {3, 0, 11}, {9, 0, 0}};
    for (auto [group, index, id] : steps) EXPECT_EQ(guide.GetGuideIdByGroupIndex(group, index), id);
    EXPECT_EQ(guide.GetGuideDataByGroupIndex(3, 0)->Form(), "BtnFight");
    EXPECT_FLOAT_EQ(guide.GetGuideDataByGroupIndex(3, 0)->DelayTime(), 0.5f);
    EXPECT_EQ(guide.GetGuideDataByGroupIndex(2, 2), nullptr);
    EXPECT_EQ(guide.GetGuideDataByGroupIndex(7, 0), nullptr);
    EXPECT_EQ(guide.GetAllData(), (std::vector<int>{12, 10, 11}));
}

TEST(DataGoodsTest, TableIdsAndQualityFrames) {
    DataFixture data;
    data.Table<DRGoods>({{{"Id", "5"}, {"TableId", "101"}, {"EnumType", "101"}}});
    data.Table<DRFunction>({{{"Id", "1"}, {"RewardValue", "160"}}});
    data.Load<DataGoods, DataFunction>();
    auto& goods = data.Get<DataGoods>();

    EXPECT_EQ(goods.GetFeatureTableId(5), 101);
    // Goods without a row give table id 0.
    EXPECT_EQ(goods.GetFeatureTableId(6), 0);
    EXPECT_EQ(goods.getAllIds(), std::vector<int>{5});
    EXPECT_EQ(data.Get<DataFunction>().GetFunctionData(1)->RewardValue(), 160);

    auto item = goods.GetGoodsData(5);
    const std::tuple<int, const char*, const char*> frames[] = {
        {1, "zb_huikuang", "zb_huikuang_liu"},
        {3, "zb_lankuang", "zb_lankuang_liu"},
        {5, "zb_jinkuang", "zb_jinkuang_liu"},
        {6, "zb_hongkuang", "zb_hongkuang_liu"},
    };
    for (auto [quality, icon, typeIcon] : frames) {
        EXPECT_EQ(item->QualityIcon(quality), icon);
        EXPECT_EQ(item->QualityTypeIcon(quality), typeIcon);
    }
    plat::LogCapture log;
    // Frames exist for qualities 1 to 6 only. Three outside values, each asked of both methods,
    // make the six log lines counted below.
    for (int outside : {0, 7, -1}) {
        EXPECT_EQ(item->QualityIcon(outside), "") << outside;
        EXPECT_EQ(item->QualityTypeIcon(outside), "") << outside;
    }
    EXPECT_EQ(log.Count("has no frame"), 6);
}

}  // namespace
