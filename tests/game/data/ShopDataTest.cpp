/*
 * Checks how the chest, daily-shop and shop modules read lists packed into single cells, and what
 * they answer when a cell or an id is bad. Malformed parts are dropped while the rest of the cell
 * is kept, and several of the misses must also log an error, which LogCapture picks up. The
 * daily-shop tests share a fixture whose prices depend on two sources: the offer's row and the
 * amount index stored in the player profile. The profile must therefore be set before a price is
 * asked for.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Shop/DataShop.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

using Rates = plat::OrderedDictionary<int, int>;

// Each pair is a quality and its chance. In chest 9002 the parts "4" and "4_x" have no usable
// chance and are dropped, which leaves 5 at 70 and 6 at 30.
TEST(DataChestTest, QualityChancesKeepCellOrderAndSkipMalformedPairs) {
    DataFixture data;
    data.Table<DRChest>({
        {{"Id", "9001"}, {"NormalRate", "1_60|2_30|3_10"}},
        {{"Id", "9002"}, {"NormalRate", "4|4_x|5_70|6_30"}},
        {{"Id", "9003"}, {"NormalRate", "1_50|2_25|1_25"}},
        {{"Id", "9004"}, {"NormalRate", ""}},
    });
    data.Load<DataChest>();
    auto& chests = data.Get<DataChest>();

    EXPECT_EQ(chests.GetEquipGotRate(9001), (Rates{{1, 60}, {2, 30}, {3, 10}}));
    EXPECT_EQ(chests.GetEquipGotRate(9002), (Rates{{5, 70}, {6, 30}}));
    EXPECT_EQ(chests.GetEquipGotRate(9004), Rates{});

    plat::LogCapture log;
    // The first entry for a quality wins: 1 keeps 50, and the later 25 is reported and ignored.
    EXPECT_EQ(chests.GetEquipGotRate(9003), (Rates{{1, 50}, {2, 25}}));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "names quality 1 twice"));
    // An unknown chest gives the same empty result as an empty cell, so only the log tells the two
    // apart.
    EXPECT_EQ(chests.GetEquipGotRate(1), Rates{});
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "GetEquipGotRate: no chest 1."));
    EXPECT_EQ(chests.GetAllData().Count(), 4u);
}

// Three offers cover the forms of a price cell: one total for all amounts, one total per amount,
// and text that is no number.
class DataDailyShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.Table<DRDailyShop>({
            {{"Id", "1"}, {"SlotId", "1|3"}, {"AmountWeight", "100_50|200_30|x"}, {"TotalPrice", "120"}},
            {{"Id", "2"}, {"SlotId", "3|x|3"}, {"AmountWeight", "1_1"}, {"TotalPrice", "100|180|250"}},
            {{"Id", "3"}, {"SlotId", "x"}, {"TotalPrice", "abc"}},
        });
        data.Load<DataPlayer, DataDailyShop>();
        shop = &data.Get<DataDailyShop>();
    }
    // Maps an offer id to the index of its amount. It is the profile's own dictionary, so a change
    // is seen by the next price query.
    plat::OrderedDictionary<int, int>& Indexes() {
        return (*data.Get<DataPlayer>().userData).dailyShopItemDic;
    }

    DataFixture data;
    // Points into the fixture's data and is valid once SetUp has loaded the modules.
    DataDailyShop* shop = nullptr;
};

TEST_F(DataDailyShopTest, AmountsAndSlots) {
    EXPECT_EQ(shop->GetDailyShopAmountAndWeight(1), (std::vector<std::pair<int, int>>{{100, 50}, {200, 30}}));
    // Offers 1 and 2 both name slot 3. Offer 2 names it twice, in "3|x|3", and still appears once.
    EXPECT_EQ(shop->GetSlotPairId(3), (std::vector<int>{1, 2}));
    EXPECT_EQ(shop->GetSlotPairId(1), (std::vector<int>{1}));
    EXPECT_EQ(shop->GetSlotPairId(2), std::vector<int>{});
    plat::LogCapture log;
    EXPECT_EQ(shop->GetDailyShopAmountAndWeight(99), (std::vector<std::pair<int, int>>{}));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "GetDailyShopAmountAndWeight: no daily-shop offer 99."));
}

TEST_F(DataDailyShopTest, TotalPriceAtTheOfferedAmount) {
    struct Case {
        int offer;
        int index;
        int total;
    };
    // Offer 1 has a single total, so even index 5 gives 120. Offer 2 has three, and index 1 picks
    // 180.
    const Case cases[] = {{1, 0, 120}, {1, 5, 120}, {2, 0, 100}, {2, 1, 180}, {2, 2, 250}};
    for (const auto& c : cases) {
        Indexes().Set(c.offer, c.index);
        EXPECT_EQ(shop->GetDailyShopItemTotalPrice(c.offer), c.total) << c.offer << " at " << c.index;
    }
}

TEST_F(DataDailyShopTest, TotalPriceThatCannotBeToldIsZeroAndLogged) {
    plat::LogCapture log;
    Indexes().Clear();
    EXPECT_EQ(shop->GetDailyShopItemTotalPrice(2), 0);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "has no amount index"));

    // The totals 100|180|250 have the indexes 0 to 2, so 3 is the first one past the end.
    Indexes().Set(2, 3);
    EXPECT_EQ(shop->GetDailyShopItemTotalPrice(2), 0);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "amount index 3 is past the 3 totals"));

    Indexes().Set(3, 0);
    EXPECT_EQ(shop->GetDailyShopItemTotalPrice(3), 0);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "is no integer"));
    EXPECT_EQ(shop->GetDailyShopItemTotalPrice(99), 0);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "GetDailyShopItemTotalPrice: no daily-shop offer 99."));

    // What the claim reads tells "no price" apart from a price of 0.
    Indexes().Clear();
    EXPECT_EQ(shop->TryGetDailyShopItemTotalPrice(2), std::nullopt);
    Indexes().Set(2, 3);
    EXPECT_EQ(shop->TryGetDailyShopItemTotalPrice(2), std::nullopt);
    Indexes().Set(3, 0);
    EXPECT_EQ(shop->TryGetDailyShopItemTotalPrice(3), std::nullopt);
    EXPECT_EQ(shop->TryGetDailyShopItemTotalPrice(99), std::nullopt);
    // A good index after all the misses shows that an earlier failure leaves nothing behind.
    Indexes().Set(2, 1);
    EXPECT_EQ(shop->TryGetDailyShopItemTotalPrice(2), 180);
}

TEST(DataShopTest, ItemsByTypeSectionsAndOffers) {
    DataFixture data;
    data.Table<DRShopItem>({
        {{"Id", "101"}, {"Type", "1"}, {"Price", "50"}},
        {{"Id", "102"}, {"Type", "2"}, {"Free", "1"}},
        {{"Id", "103"}, {"Type", "1"}, {"Ad", "1"}, {"TaponId", "shop_ad"}},
        {{"Id", "104"}, {"Type", "1"}},
    });
    data.Table<DRShopCategory>({{{"Id", "1"}, {"ItemId", "101,103,999"}, {"TopItem", ""}}});
    data.Table<DRShop>({{{"Id", "7"}, {"ItemsType", "3,2"}, {"ItemsNum", "100,5000"}, {"BestValue", "1"}}});
    data.Load<DataShopCategory, DataShopItem, DataShop>();
    auto& items = data.Get<DataShopItem>();

    // Items of a type come in row order; 102 is left out because its type is 2.
    EXPECT_EQ(items.GetShopItemDatas(1), (std::vector<int>{101, 103, 104}));
    EXPECT_EQ(items.GetShopItemDatas(5), std::vector<int>{});
    EXPECT_EQ(items.GetShopItemData(103)->TaponId(), "shop_ad");
    // Compares addresses: the module hands out the container it holds and does not build a new one
    // for each call.
    EXPECT_EQ(&items.GetAllData(), &items.GetAllData());

    // A section may name an item that is not in the shop; it still loads and the lookup answers null.
    auto section = data.Get<DataShopCategory>().GetShopCategoryData(1);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->ItemId(), (std::vector<int>{101, 103, 999}));
    // An empty cell reads as an empty list, not as a list with one blank entry.
    EXPECT_TRUE(section->TopItem().empty());
    EXPECT_EQ(items.GetShopItemData(999), nullptr);

    auto offer = data.Get<DataShop>().GetShopData(7);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ItemsNum(), (std::vector<int>{100, 5000}));
    EXPECT_EQ(offer->isBestValue(), 1);
}

}  // namespace
