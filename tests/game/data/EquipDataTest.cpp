/*
 * Checks how equipment designs, suits, upgrade levels and qualities are parsed from table text and
 * combined with the items a player owns. SetUp writes the tables and loads the modules, then each
 * case asks the equipment module for results, often after putting items into the profile's list,
 * which is the state the suit and part queries work on. The two cases at the end build their own
 * fixture, because they need a load that fails.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

using Attrs = DataEquip::AttrDic;
using Items = std::vector<std::shared_ptr<Equipment>>;

// GoogleTest makes a new object for each case, so items and levels changed in the profile do not
// reach the next one.
class DataEquipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 101 mixes good pieces with broken ones, while 102 to 104 each have a different fault
        // in BasicAttri. The exact texts matter, as the expected values below are worked out from
        // them.
        data.Table<DREquip>({
            {{"Id", "101"},
             {"SuitId", "1"},
             {"Part", "Weapon"},
             {"BasicAttri", "1_12.5"},
             {"QualityAttri", "4:10_20|bad|5:7_x_9|4:5|1:3|2:8"},
             {"QualityDesc", "a|b||d"}},
            {{"Id", "102"},
             {"SuitId", "1"},
             {"Part", "Ring"},
             {"BasicAttri", "1_x"},
             {"QualityAttri", "x:1|4:2"}},
            {{"Id", "103"}, {"SuitId", "2"}, {"Part", "Weapon"}, {"BasicAttri", "1"}},
            {{"Id", "104"}, {"SuitId", "3"}, {"Part", "Shoes"}, {"BasicAttri", "1_2_3"}},
        });
        // Suits 1 and 2 give the same attribute 301, which lets a case see what happens when both
        // are active.
        data.Table<DREquipSuit>({
            {{"Id", "1"}, {"EquipNeed", "2"}, {"Effect", "301:5_6"}},
            {{"Id", "2"}, {"EquipNeed", "1"}, {"Effect", "301:9"}},
            {{"Id", "3"}, {"EquipNeed", "1"}, {"Effect", ""}},
        });
        data.Table<DREquipLevel>({
            {{"Id", "1"}, {"Cost", "100"}, {"BluePrint", "2"}, {"Multiple", "100"}},
            {{"Id", "2"}, {"Cost", "150.5"}, {"BluePrint", "3"}, {"Multiple", "110"}},
            {{"Id", "3"}, {"Cost", "400"}, {"BluePrint", "5"}, {"Multiple", "120"}},
        });
        data.Table<DREquipQuality>({{{"Id", "1"}, {"MaxLevel", "10"}}, {{"Id", "2"}, {"MaxLevel", "20"}}});
        data.Table<DREquipQualityAttr>({{{"Id", "1"}}});
        // The tables must all be written by now, since the preload inside Load reads them.
        data.Load<DataPlayer, DataEquip, DataEquipLevel, DataEquipQuality>();
        // A reload keeps the same module object, so this pointer stays good for the whole case.
        equip = &data.Get<DataEquip>();
    }

    // Puts an item straight into the profile's list and returns the same shared object. A case can
    // thus compare results by identity and change the item later.
    std::shared_ptr<Equipment> Own(int id, int level, int suit, EquipQuality quality, bool equipped = false) {
        auto item = std::make_shared<Equipment>(id, level, suit, quality, equipped);
        (*data.Get<DataPlayer>().userData).equipmentList.push_back(item);
        return item;
    }

    DataFixture data;
    DataEquip* equip = nullptr;
};

TEST_F(DataEquipTest, BaseAttributeNeedsATypeAndAValue) {
    EXPECT_EQ(equip->GetEquipBaseAttr(101), std::make_pair(1, 12.5f));
    // 102 has a value that is no number, 103 has no value, 104 has one field too many and 999 has
    // no row. Each gives the pair of zeros.
    for (int id : {102, 103, 104, 999}) EXPECT_EQ(equip->GetEquipBaseAttr(id), std::make_pair(0, 0.f)) << id;
}

TEST_F(DataEquipTest, QualityStepsSkipPiecesWithoutAttributeAndDropBadAmounts) {
    auto [byIndex, steps] = equip->GetEquipQualityAttr(101);
    // Six pieces are written, but "bad" has no colon and takes no step, so five remain and 5:7_x_9
    // moves up to step 1.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].QualityPart, 4);
    EXPECT_EQ(steps[0].Values, (std::vector<int>{10, 20}));
    EXPECT_EQ(steps[1].QualityPart, 5);
    // The x is dropped and its neighbours stay, so 7_x_9 gives two amounts.
    EXPECT_EQ(steps[1].Values, (std::vector<int>{7, 9}));
    // The key is the step index and not the attribute id: attribute 1 has the amount 3, while step
    // 1 belongs to attribute 5.
    EXPECT_EQ(*byIndex.Find(1), (std::vector<int>{7, 9}));

    // An attribute id that is no integer ends the parse with an error; nothing after it is read.
    plat::LogCapture log;
    // Row 102 begins with x:1, so the valid piece 4:2 behind it is lost as well.
    EXPECT_TRUE(equip->GetEquipQualityAttr(102).second.empty());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "whose attribute id is no integer"));
    EXPECT_TRUE(equip->GetEquipQualityAttr(999).second.empty());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "GetEquipQualityAttr: no equipment design 999."));
}

TEST_F(DataEquipTest, UnlockedQualityAttributesGrowWithQualityAndMergeByAttribute) {
    const auto attr = [](int id) { return static_cast<EnumEquipQualityAttr>(id); };
    // A quality unlocks one step fewer than its number: none at 1, one at 2, two at 3 and all five
    // at 6. Quality 0 gives none either.
    EXPECT_EQ(equip->GetEquipUnlockedQualityAttr(101, 1), Attrs{});
    EXPECT_EQ(equip->GetEquipUnlockedQualityAttr(101, 0), Attrs{});
    EXPECT_EQ(equip->GetEquipUnlockedQualityAttr(101, 2), (Attrs{{attr(4), {10, 20}}}));
    EXPECT_EQ(equip->GetEquipUnlockedQualityAttr(101, 3), (Attrs{{attr(4), {10, 20}}, {attr(5), {7, 9}}}));
    // Gold unlocks steps 0 to 3: the second step of attribute 4 sums element-wise, as long as the shorter.
    EXPECT_EQ(equip->GetEquipUnlockedQualityAttr(101, 5),
              (Attrs{{attr(4), {15}}, {attr(5), {7, 9}}, {attr(1), {3}}}));
    EXPECT_EQ(equip->GetEquipUnlockedQualityAttr(101, 6),
              (Attrs{{attr(4), {15}}, {attr(5), {7, 9}}, {attr(1), {3}}, {attr(2), {8}}}));
    // Empty pieces are kept here, so each description stays at its own position.
    EXPECT_EQ(equip->GetQualityDesc(101), (std::vector<std::string>{"a", "b", "", "d"}));
}

TEST_F(DataEquipTest, SuitEffectsNeedEnoughWornItems) {
    const auto suitAttr = static_cast<EnumEquipQualityAttr>(301);
    Own(101, 1, 1, EquipQuality::Blue, true);
    // One item is worn and suit 1 needs two.
    EXPECT_EQ(equip->GetEquipUnlockedSuitAttr(), Attrs{});
    Own(102, 1, 1, EquipQuality::Blue, true);
    EXPECT_EQ(equip->GetEquipUnlockedSuitAttr(), (Attrs{{suitAttr, {5, 6}}}));
    // A later suit giving the same attribute replaces it; a suit with an empty effect gives nothing.
    Own(103, 1, 2, EquipQuality::White, true);
    Own(104, 1, 3, EquipQuality::White, true);
    // The result is 9 and not 5 + 9 = 14: suits replace an attribute, whereas quality steps sum
    // it.
    EXPECT_EQ(equip->GetEquipUnlockedSuitAttr(), (Attrs{{suitAttr, {9}}}));
    EXPECT_EQ(equip->GetEquipSuitEffectValue(1), (std::vector<int>{5, 6}));
    EXPECT_EQ(equip->GetEquipSuitEffectValue(3), std::vector<int>{});
    // An effect without an attribute id gives nothing either.
    data.Reload<DREquipSuit, DataEquip>({
        {{"Id", "1"}, {"EquipNeed", "2"}, {"Effect", "301:5_6"}},
        {{"Id", "2"}, {"EquipNeed", "1"}, {"Effect", "301:9"}},
        {{"Id", "3"}, {"EquipNeed", "1"}, {"Effect", "302"}},
    });
    // The worn items sit in the profile module, which is not reloaded, so the same four items are
    // counted against the new suit rows.
    EXPECT_EQ(equip->GetEquipUnlockedSuitAttr(), (Attrs{{suitAttr, {9}}}));
}

TEST_F(DataEquipTest, SameSuitKeepsTheBestQualityPerDesign) {
    auto blue = Own(101, 1, 1, EquipQuality::Blue);
    auto purple = Own(101, 2, 1, EquipQuality::Purple);
    auto blue2 = Own(101, 3, 1, EquipQuality::Blue);
    auto ring = Own(102, 1, 1, EquipQuality::Green);
    Own(102, 0, 1, EquipQuality::Red);  // level 0 does not count
    // Of the three items of design 101 the purple one wins. For design 102 the green ring stays,
    // because the red one at level 0 is passed over before qualities are compared.
    EXPECT_EQ(equip->GetSameSuitEquips(1), (Items{purple, ring}));
    // Every item above level 0 is listed here, in the order owned.
    EXPECT_EQ(equip->GetAllSameSuitEquips(1), (Items{blue, purple, blue2, ring}));
    EXPECT_EQ(equip->GetSamePartEquips("Weapon"), (Items{blue, purple, blue2}));
    // The part name is matched with its case.
    EXPECT_EQ(equip->GetSamePartEquips("weapon"), Items{});

    // This changes the object in the profile too. All three items of design 101 are now blue, and
    // on a tie the first one owned is kept.
    purple->quality = EquipQuality::Blue;
    EXPECT_EQ(equip->GetSameSuitEquips(1), (Items{blue, ring}));
}

TEST_F(DataEquipTest, SortingIsStableAndDescending) {
    auto a = std::make_shared<Equipment>(101, 3, 1, EquipQuality::Green, false);
    auto b = std::make_shared<Equipment>(101, 5, 1, EquipQuality::White, false);
    auto c = std::make_shared<Equipment>(101, 3, 1, EquipQuality::Red, false);
    auto d = std::make_shared<Equipment>(101, 5, 1, EquipQuality::Green, false);
    const Items input{a, b, c, d};
    // Levels are 3, 5, 3, 5 for a to d. Items of equal level keep their input order, so b stays
    // before d and a before c.
    EXPECT_EQ(DataEquip::SortEquipsByLevel(input), (Items{b, d, a, c}));
    // Red comes first and white last; a and d are both green and keep their order.
    EXPECT_EQ(DataEquip::SortEquipsByQuality(input), (Items{c, a, d, b}));
    EXPECT_EQ(input, (Items{a, b, c, d}));
}

TEST_F(DataEquipTest, LevelTableKeepsStoredPairsAndIconsArePerPart) {
    auto& levels = (*data.Get<DataPlayer>().userData).equipLevelDic;
    // Starting with one stored design separates what InitEquipLevelDic keeps from what it adds.
    levels.Clear();
    levels.Add(102, std::make_tuple(4, EquipQuality::Gold));
    equip->InitEquipLevelDic();
    // The stored key stays in front and the missing designs follow in table order.
    EXPECT_EQ(levels.Keys(), (std::vector<int>{102, 101, 103, 104}));
    EXPECT_EQ(*levels.Find(102), std::make_tuple(4, EquipQuality::Gold));
    // A design without an entry starts at level 0 and white quality.
    EXPECT_EQ(*levels.Find(103), std::make_tuple(0, EquipQuality::White));

    EXPECT_EQ(equip->equipIconDic.Keys().front(), EquipType::Gloves);
    // The two icon sets are numbered differently, for example Weapon is 5 here and 1 among the
    // blueprints, so one number cannot be derived from the other.
    EXPECT_EQ(equip->equipIconDic, (plat::OrderedDictionary<EquipType, std::string>{
                                       {EquipType::Gloves, "ui_equip_tubiao_7"},
                                       {EquipType::Helmet, "ui_equip_tubiao_2"},
                                       {EquipType::Armor, "ui_equip_tubiao_3"},
                                       {EquipType::Shoes, "ui_equip_tubiao_4"},
                                       {EquipType::Weapon, "ui_equip_tubiao_5"},
                                       {EquipType::Ring, "ui_equip_tubiao_6"},
                                   }));
    EXPECT_EQ(equip->designIconDic, (plat::OrderedDictionary<BluePrintType, std::string>{
                                        {BluePrintType::Weapon, "ui_equip_bluePrint_1"},
                                        {BluePrintType::Ring, "ui_equip_bluePrint_2"},
                                        {BluePrintType::Gloves, "ui_equip_bluePrint_3"},
                                        {BluePrintType::Helmet, "ui_equip_bluePrint_4"},
                                        {BluePrintType::Armor, "ui_equip_bluePrint_5"},
                                        {BluePrintType::Shoes, "ui_equip_bluePrint_6"},
                                    }));
    EXPECT_EQ(*equip->equipIconDic.Find(EquipType::Weapon), "ui_equip_tubiao_5");
    EXPECT_EQ(*equip->designIconDic.Find(BluePrintType::Shoes), "ui_equip_bluePrint_6");
    EXPECT_EQ(equip->equipIconDic.Find(EquipType::Suit), nullptr);
}

TEST_F(DataEquipTest, UpgradeRefundSumsThePaidLevels) {
    auto& levels = data.Get<DataEquipLevel>();
    EXPECT_EQ(levels.GetCurrentEquipCost(1), std::make_pair(0.f, 0.f));
    EXPECT_EQ(levels.GetCurrentEquipCost(0), std::make_pair(0.f, 0.f));
    // Level 3 has paid rows 1 and 2: 100 + 150.5 = 250.5 and 2 + 3 = 5 blueprints. The row of the
    // current level itself is not counted.
    EXPECT_EQ(levels.GetCurrentEquipCost(3), std::make_pair(250.5f, 5.f));
    EXPECT_EQ(levels.GetCurrentEquipCost(4), std::make_pair(650.5f, 10.f));
    plat::LogCapture log;
    // Rows end at 3, so the sum of the existing rows is returned and the first missing row is
    // logged.
    EXPECT_EQ(levels.GetCurrentEquipCost(9), std::make_pair(650.5f, 10.f));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "no EquipLevel row 4"));
    EXPECT_EQ(data.Get<DataEquipQuality>().MaxQuality(), 2);
    EXPECT_EQ(data.Get<DataEquipQuality>().GetEquipQualityData(2)->MaxLevel(), 20);
}

TEST(DataEquipLoad, AMissingSuitTableFailsTheLoad) {
    DataFixture data;
    data.Table<DREquip>({{{"Id", "101"}}});
    data.Table<DREquipSuit>({{{"Id", "1"}}});
    data.Preload<DataEquip>();
    // This has to come between the two halves: the preload succeeds with both tables, and the load
    // then finds one gone.
    data.DestroyTable<DREquipSuit>();
    plat::LogCapture log;
    EXPECT_THROW(data.LoadPreloaded(), plat::FrameworkException);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not get data table EquipSuit"));
}

TEST(DataEquipLoad, AMissingTableFailsTheLoad) {
    DataFixture data;
    data.Table<DREquipSuit>({{{"Id", "1"}}});
    plat::LogCapture log;
    // Nothing is preloaded, so even the suit rows written above are not available as a table when
    // Load runs.
    EXPECT_THROW(data.LoadWithoutPreload<DataEquip>(), plat::FrameworkException);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not get data table Equip"));
}

}  // namespace
