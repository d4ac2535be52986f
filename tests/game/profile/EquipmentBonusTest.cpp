#include <gtest/gtest.h>

#include "game/profile/ProfileFixtures.h"

namespace profile_test {

namespace {
std::shared_ptr<Equipment> Owned(DataPlayer& player, int id, int level, EquipQuality quality,
                                 bool worn = false) {
    auto item = std::make_shared<Equipment>(id, level, 1, quality, worn);
    player.AddEquipment(item);
    return item;
}

std::tuple<float, float, float> Stored(UserData& u) {
    auto at = [&u](BaseAttrType t) {
        const float* v = u.equipBaseAttrBonusesDic.Find(t);
        return v ? *v : -1.0f;
    };
    return {at(BaseAttrType::ATK), at(BaseAttrType::DEF), at(BaseAttrType::HP)};
}
}  // namespace

// The stored equipment bonus follows every change with no screen open: nothing worn gives 0/0/0; wearing
// an item of a part takes the other item of that part off (one item per part, kept by the profile); levels
// and taking off move the sum and it comes back exactly.
TEST_F(ProfileTest, EquipmentBonusFollowsTheWornItemsOnePerPart) {
    data.Reload<DREquip, DataEquip>({
        {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", "1_10"}},
        {{"Id", "102"}, {"Part", "Weapon"}, {"BasicAttri", "1_20"}},
        {{"Id", "103"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}},
    });
    data.Reload<DREquipLevel, DataEquipLevel>({
        {{"Id", "1"}, {"Cost", "100"}, {"BluePrint", "2"}, {"Multiple", "100"}},
        {{"Id", "2"}, {"Cost", "200"}, {"BluePrint", "4"}, {"Multiple", "150"}},
        {{"Id", "3"}, {"Cost", "300"}, {"BluePrint", "6"}, {"Multiple", "200"}},
        {{"Id", "5"}, {"Cost", "500"}, {"BluePrint", "10"}, {"Multiple", "300"}},
    });
    auto sword = Owned(*player, 101, 1, EquipQuality::White);
    auto saber = Owned(*player, 102, 1, EquipQuality::White);
    auto ring = Owned(*player, 103, 1, EquipQuality::Green);
    player->RefreshEquipBaseAttrBonus();
    EXPECT_EQ(Stored(user()), std::make_tuple(0.0f, 0.0f, 0.0f)) << "all empty";

    player->AddSlotEquip(*sword);
    player->AddSlotEquip(*ring);
    player->RefreshEquipBaseAttrBonus();
    EXPECT_EQ(Stored(user()), std::make_tuple(10.0f, 0.0f, 8.0f));  // 5 x 1.5 = 7.5 -> 8 (halves to even)

    player->AddSlotEquip(*saber);  // over the worn sword
    EXPECT_FALSE(player->IsEquipEquipped(*sword)) << "one item per part, whoever equips";
    EXPECT_TRUE(player->IsEquipEquipped(*saber));
    EXPECT_TRUE(player->IsEquipEquipped(*ring)) << "another part stays worn";
    player->RefreshEquipBaseAttrBonus();
    EXPECT_EQ(std::get<0>(Stored(user())), 20.0f) << "the difference of the two percents";

    const auto before = Stored(user());
    player->UnEquip(*saber);
    player->AddSlotEquip(*sword);
    player->RefreshEquipBaseAttrBonus();
    const auto worn = Stored(user());
    player->UpgradeEquipLevel(*sword, 1);
    player->UpgradeEquipLevel(*sword, 1);
    player->RefreshEquipBaseAttrBonus();
    EXPECT_EQ(std::get<0>(Stored(user())), 20.0f) << "level 3 row: 200 percent";
    player->UnEquip(*sword);
    player->RefreshEquipBaseAttrBonus();
    EXPECT_EQ(std::get<0>(Stored(user())), 0.0f);
    EXPECT_EQ(std::get<2>(Stored(user())), std::get<2>(before));
    EXPECT_EQ(std::get<2>(worn), 8.0f);
}

// The percent: level multiple / 100 x base x quality multiple in single precision, rounded with halves
// to even.
TEST_F(ProfileTest, EquipmentPercentRoundsHalvesToEvenAndMissingRowsGiveNothing) {
    struct Case {
        float base;
        int level;
        EquipQuality quality;
        float percent;
    };
    const Case cases[] = {{12.5f, 1, EquipQuality::White, 12.0f}, {13.5f, 1, EquipQuality::White, 14.0f},
                          {10.0f, 2, EquipQuality::Green, 22.0f},  // 1.5 x 1.5 x 10 = 22.5 -> 22
                          {30.0f, 4, EquipQuality::White, 31.0f},  // 1.05 x 30 = 31.4999981 in floats
                          {10.0f, 3, EquipQuality::White, 0.0f},   // no level row 3
                          {10.0f, 1, EquipQuality::Red, 0.0f}};    // no quality row 6
    data.Reload<DREquipLevel, DataEquipLevel>({
        {{"Id", "1"}, {"Cost", "100"}, {"BluePrint", "2"}, {"Multiple", "100"}},
        {{"Id", "2"}, {"Cost", "200"}, {"BluePrint", "4"}, {"Multiple", "150"}},
        {{"Id", "4"}, {"Cost", "400"}, {"BluePrint", "8"}, {"Multiple", "105"}},
    });
    for (const Case& c : cases) {
        data.Reload<DREquip, DataEquip>({
            {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", fmt::format("1_{}", c.base)}},
            {{"Id", "102"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}},
        });
        Equipment item(101, c.level, 1, c.quality, true);
        EXPECT_EQ(player->GetEquipBaseAttrPercent(item), c.percent) << c.base << " at level " << c.level;
    }
}

}  // namespace profile_test
