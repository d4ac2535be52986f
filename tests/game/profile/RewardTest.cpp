/*
 * Checks how reward text is read, shown and granted. ItemInfo turns one part such as 1_2_500 into
 * a kind and a count, the text form of AddReward hands a whole list of parts to the award screen
 * without paying them, and the typed form changes the profile, saves it and sends events. The
 * direct grant of a shop item is the path that pays from the text. The tests share the fixture's
 * player, profile, data tables and recording services, so tables and the player level are set
 * before the call that reads them.
 */
#include "ProfileFixtures.h"

#include "platform/core/Log.h"

namespace profile_test {
namespace {

TEST_F(ProfileTest, RewardPartsParseByPrefixAndCount) {
    // The multiples are picked for their rounding: at level 1, 100 shop coins become 100 * 1.5 =
    // 150, and at level 2, 10 become 12.5, which is cut to 12.
    data.Reload<DRLevel, DataLevel>(
        {{{"Id", "1"}, {"ShopGoldMultiple", "1.5"}}, {{"Id", "2"}, {"ShopGoldMultiple", "1.25"}}});
    // type and count are expected from ItemInfo, moduleType from the module's GetItemType. The two
    // lookups disagree for 3_2_1, a Weapon to the first and None to the second, so each needs its
    // own expectation.
    struct Case {
        const char* part;
        int playerLevel;
        EnumItemType type;
        float count;
        EnumItemType moduleType;  // the module's own table has no equipment prefixes
    };
    const Case cases[] = {
        {"1_2_500", 1, EnumItemType::Diamond, 500, EnumItemType::Diamond},
        {"1_1_1000", 1, EnumItemType::Coin, 1000, EnumItemType::Coin},
        {"7_1_100", 1, EnumItemType::ShopCoin, 150, EnumItemType::ShopCoin},
        {"7_1_10", 2, EnumItemType::ShopCoin, 12, EnumItemType::ShopCoin},  // floor of 12.5
        {"3_2_1", 1, EnumItemType::Weapon, 1, EnumItemType::None},
        {"6_3_1", 1, EnumItemType::Speed, 1, EnumItemType::Speed},
        {"1_10_5", 1, EnumItemType::None, 0, EnumItemType::None},  // second group is two characters
        {"9_9_5", 1, EnumItemType::None, 0, EnumItemType::None},   // unknown prefix
        // A count that is no 32-bit number gives no item; the module's kind lookup reads the prefix only.
        {"1_2_abc", 1, EnumItemType::None, 0, EnumItemType::Diamond},
        {"1_2_99999999999", 1, EnumItemType::None, 0, EnumItemType::Diamond},
        {"1_2_-5", 1, EnumItemType::None, 0, EnumItemType::None},
        {"1_2_ five", 1, EnumItemType::None, 0, EnumItemType::None},
        {"1\xC2\xB2_2_5", 1, EnumItemType::None, 0, EnumItemType::None},  // non-ASCII is no word character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // The level has to be set before ItemInfo is built, because its constructor already scales
        // the shop coin count.
        user().playerLevel = c.playerLevel;
        ItemInfo info(c.part);
        EXPECT_EQ(info.enumItemType, c.type);
        EXPECT_EQ(info.count.f, c.count);
        // The count sits in the float half alone; the big integer half stays zero even for
        // rejected parts.
        EXPECT_TRUE(info.count.bi.IsZero());
        EXPECT_EQ(player->GetItemType(c.part), c.moduleType);
    }
    // A part whose kind has no dictionary word gets an empty name, not a placeholder.
    EXPECT_EQ(ItemInfo("6_3_1").name, "word130");
    EXPECT_EQ(ItemInfo("1_3_1").name, "");
    // The name of each kind is its dictionary word (the recording services answer "word" + id).
    const std::pair<const char*, const char*> names[] = {
        {"7_1_1", "word99"},  {"1_1_1", "word99"},  {"1_2_1", "word106"}, {"1_4_1", "word144"},
        {"1_5_1", "word137"}, {"1_6_1", ""},        {"1_7_1", "word136"}, {"1_8_1", "word135"},
        {"1_9_1", "word112"}, {"2_0_1", "word140"}, {"2_1_1", "word634"}, {"2_2_1", "word630"},
        {"2_3_1", "word632"}, {"2_4_1", "word633"}, {"2_5_1", "word629"}, {"2_6_1", "word631"},
        {"3_0_1", ""},        {"3_2_1", ""},        {"4_0_1", "word143"}, {"5_0_1", "word146"},
        {"6_1_1", ""},        {"6_2_1", "word129"}, {"6_3_1", "word130"},
    };
    for (const auto& [part, name] : names) EXPECT_EQ(ItemInfo(part).name, name) << part;
    // A split that finds no word where the count belongs answers no and hands back nothing.
    std::string prefix, count;
    EXPECT_FALSE(ItemInfo::SplitPart("1_2_5!", prefix, count));
    // Joining the two strings checks both at once: the sum is empty only if neither was filled.
    EXPECT_EQ(prefix + count, "");
    EXPECT_TRUE(ItemInfo::SplitPart("1_2_50", prefix, count));
    // The prefix keeps its closing underscore, so 1_2_ and 50 joined give the input back.
    EXPECT_EQ(std::make_pair(prefix, count), std::make_pair(std::string("1_2_"), std::string("50")));
}

// Four parts give three items in the order of the text. The part 1_1 has too few pieces and is
// logged and left out, while 5_x_1_2 still takes a place as an item of type None.
TEST_F(ProfileTest, RewardStringOpensTheAwardScreenWithTheLastPartOnTop) {
    plat::LogCapture log;
    player->AddReward("1_2_500|1_1_1000|1_1|5_x_1_2", 42, nullptr);
    // These size checks are ASSERTs because the lines after them index into the lists.
    ASSERT_EQ(services->awards.size(), 1u);
    const auto& stack = services->awards[0];
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack.back()->enumItemType, EnumItemType::None);  // three pieces but no reward form
    EXPECT_EQ(stack[1]->enumItemType, EnumItemType::Coin);
    EXPECT_EQ(stack[0]->enumItemType, EnumItemType::Diamond);
    // The id given to AddReward travels on the item, so the award screen can tell which shop item
    // it came from.
    EXPECT_EQ(stack[0]->shopItemId, 42);
    // The error names both the whole text and the rejected part, so a bad table row can be found
    // from the log.
    EXPECT_TRUE(
        log.Contains(plat::LogLevel::Error, "【奖励获得】itemStr:1_2_500|1_1_1000|1_1|5_x_1_2,reward:1_1"));
    EXPECT_EQ(user().gem, 0);  // nothing granted here

    player->AddReward("", 1, nullptr);  // the screen opens even with nothing to show
    ASSERT_EQ(services->awards.size(), 2u);
    EXPECT_TRUE(services->awards[1].empty());
}

// One profile runs through all cases, so amounts add up and the order of the rows matters:
// ShopCoin expects 10.7 + 100 because the Coin row came first.
TEST_F(ProfileTest, EachKindIsGrantedAndSaved) {
    // Two tickets to start with, so that the AdTicket row with -1 leaves one; a negative amount
    // takes away.
    user().ticketSkipAd = 2;
    struct Case {
        EnumItemType type;
        float num;
        std::function<bool(const UserData&)> check;
        std::vector<std::string> events = {};  // what the grant fires, in order
        const char* reason = nullptr;          // the resource event's itemId, when one is sent
    };
    auto blueprints = [](BluePrintType kind, float n) {
        // kind and n are captured by value because the returned check runs long after this helper
        // has ended.
        return [kind, n](const UserData& u) { return u.bluePrintDic.At(kind) == n; };
    };
    // Fractions show which kinds are cut to whole numbers: 5.9 diamonds add 5, 3.8 experience adds
    // 3 and 4.5 gloves blueprints add 4, while 10.7 coins stay 10.7.
    const Case cases[] = {
        {EnumItemType::Coin,
         10.7f,
         [](const UserData& u) { return u.coinNum.f == 10.7f; },
         {"coin"},
         "CoinReward"},
        {EnumItemType::ShopCoin,
         100,
         [](const UserData& u) { return u.coinNum.f == 10.7f + 100.0f; },
         {"coin"},
         "ShopCoinReward"},
        {EnumItemType::Diamond,
         5.9f,
         [](const UserData& u) { return u.gem == 5; },
         {"diamond 0 5"},
         "ShopReward"},
        {EnumItemType::Exp, 3.8f, [](const UserData& u) { return u.exp == 3.0f; }, {"heroInfo"}},
        {EnumItemType::RareKey, 2, [](const UserData& u) { return u.rareKey == 2; }},
        {EnumItemType::EpicKey, 1, [](const UserData& u) { return u.epicKey == 1; }},
        {EnumItemType::HeroToken,
         40,
         [](const UserData& u) { return u.heroTokenNum == 40; },
         {"heroToken 40"},
         "ShopBuy"},
        {EnumItemType::HeroUnlockCard,
         3,
         [](const UserData& u) { return u.heroUnlockCardDic.At(2) == 3; },
         {},
         "ShopBuy"},
        {EnumItemType::RandomHeroCard, 6, [](const UserData& u) { return u.heroCardDic.At(2) == 6; }},
        {EnumItemType::AdTicket, -1, [](const UserData& u) { return u.ticketSkipAd == 1; }, {"ticket"}},
        {EnumItemType::GlovesBlueprint,
         4.5f,
         [](const UserData& u) { return u.bluePrintDic.At(BluePrintType::Gloves) == 4.0f; },
         {},
         "GlovesBluePrint"},
        {EnumItemType::WeaponBlueprint, 1, blueprints(BluePrintType::Weapon, 1), {}, "WeaponBluePrint"},
        {EnumItemType::ArmorBlueprint, 2, blueprints(BluePrintType::Armor, 2), {}, "ArmorBluePrint"},
        {EnumItemType::HelmetBlueprint, 3, blueprints(BluePrintType::Helmet, 3), {}, "HelmetBluePrint"},
        {EnumItemType::ShoesBlueprint, 4, blueprints(BluePrintType::Shoes, 4), {}, "ShoesBluePrint"},
        {EnumItemType::RingBlueprint, 5, blueprints(BluePrintType::Ring, 5), {}, "RingBluePrint"},
        {EnumItemType::Noad, 1, [](const UserData& u) { return u.hasBoughtNoAd; }},
        {EnumItemType::Speed, 1, [](const UserData& u) { return u.hasBoughtSpeedUpForever; }},
        {EnumItemType::Weapon, 1, [](const UserData&) { return true; }},  // logged, still saved
        {EnumItemType::None, 1, [](const UserData&) { return true; }},    // logged, still saved
        // granted elsewhere or not at all: no event, no analytics, no error
        {EnumItemType::RandomBlueprint, 1, [](const UserData&) { return true; }},
        {EnumItemType::RandomEquip, 1, [](const UserData&) { return true; }},
        {EnumItemType::RandomHero, 1, [](const UserData&) { return true; }},
        {EnumItemType::PassExp, 1, [](const UserData&) { return true; }},
        {EnumItemType::Pass, 1, [](const UserData&) { return true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // With the old save gone, a file found after the grant proves that this very grant saved.
        std::filesystem::remove(player->SavePath());
        std::filesystem::remove(AnalyticsPath());
        // A new client on a removed file and an emptied event list keep the counts below to a
        // single grant.
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
        services->events.clear();
        plat::LogCapture log;
        // The last argument is the key the hero cards are stored under, which is why those rows
        // look at entry 2.
        player->AddReward(c.type, c.num, 2);
        EXPECT_TRUE(c.check(user()));
        EXPECT_TRUE(std::filesystem::exists(player->SavePath()));
        // Comparing two booleans tests both directions: the error must appear for Weapon and None
        // and must not appear for another kind.
        EXPECT_EQ(log.Contains(plat::LogLevel::Error, "未知类型"),
                  c.type == EnumItemType::Weapon || c.type == EnumItemType::None);
        EXPECT_EQ(services->events, c.events);
        auto sent = AnalyticsEvents("resource");
        // A row without a reason demands that nothing was sent; a row with one makes sent[0] valid
        // for the next line.
        ASSERT_EQ(sent.size(), c.reason ? 1u : 0u);
        if (c.reason) EXPECT_EQ(sent[0]["itemId"], c.reason);
    }
    // This holds only after the loop, since the Noad row is what set the purchase.
    EXPECT_TRUE(player->NoForceAds());  // the bought no-ads offer counts
}

// The direct grant of a shop item (nothing in the game calls it): only shop coins are paid, by the
// player level's multiple; an item of another type is logged and still paid.
TEST_F(ProfileTest, AShopItemGrantedDirectlyPaysItsShopCoins) {
    data.Reload<DRShopItem, DataShopItem>({{{"Id", "7"}, {"Type", "1"}, {"Item", "7_1_100|1_2_5"}},
                                           {{"Id", "8"}, {"Type", "2"}, {"Item", "7_1_10"}}});
    // Starting from one coin tells adding from overwriting: 1 + 100 gives 101, and the 10 coins of
    // item 8 then give 111.
    user().coinNum = BIorF(1);
    plat::LogCapture log;
    player->GetShopItem(7);
    EXPECT_EQ(user().coinNum.f, 101.0f);
    EXPECT_EQ(user().gem, 0) << "gems are the award screen's";
    // This has to come before item 8 is granted, because the same capture then receives that very
    // message.
    EXPECT_FALSE(log.Contains("没有实现"));
    player->GetShopItem(8);
    EXPECT_EQ(user().coinNum.f, 111.0f);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "getshopitem type = 2 没有实现"));
    player->GetShopItem(99);  // no row: nothing
    EXPECT_EQ(user().coinNum.f, 111.0f);
}

}  // namespace
}  // namespace profile_test
