#include <gtest/gtest.h>

#include <filesystem>

#include "GameRun.h"

namespace fs = std::filesystem;
using Varnel::Data::BluePrintType;
using Varnel::Data::Equipment;
using Varnel::Data::EquipQuality;
using Varnel::Data::FunctionUnlockType;

// The equipment screens by taps, in the game itself: the Gear tab, an item equipped on each part, one level
// up and every affordable level, a reset with its refund, a merge by hand and a merge-all with their
// results (screenshots kept); the saved profile holds the exact balances and items afterwards.
TEST(EquipmentTab, EquipLevelResetAndMergeByTaps) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "equipment-tab";
    fs::path user = GameRun::FreshUser("equipment-tab-user", shots, true);
    GameRun setup = GameRun::Run(user, "equipment-setup.txt", shots);
    ASSERT_EQ(setup.exitCode, 0) << setup.Tail();
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) {
        profile.functionUnlockDic.Set(FunctionUnlockType::Gear, {true, true});
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile.GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile.coinNum = Varnel::BIorF(static_cast<std::int64_t>(2000));
        for (auto t : {BluePrintType::Weapon, BluePrintType::Ring, BluePrintType::Gloves,
                       BluePrintType::Helmet, BluePrintType::Armor, BluePrintType::Shoes})
            profile.bluePrintDic.Set(t, 10.0f);
        profile.equipmentList.clear();
        auto give = [&](int id, int level, EquipQuality q) {
            profile.equipmentList.push_back(std::make_shared<Equipment>(id, level, id / 100, q, false));
        };
        for (int id = 101; id <= 106; ++id) give(id, 1, EquipQuality::White);
        for (int level : {1, 3, 5}) give(201, level, EquipQuality::White);
        for (int i = 0; i < 7; ++i) give(301, 1, EquipQuality::White);
        for (int i = 0; i < 3; ++i) give(301, 1, EquipQuality::Green);
    }));
    GameRun run = GameRun::Run(user, "equipment.txt", shots);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    for (const char* shot :
         {"equipment-tab", "equipment-detail", "equipment-worn", "equipment-level-max", "equipment-reset",
          "equipment-merge-hand", "equipment-merge-result", "equipment-merge-all-result", "equipment-after"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    // Level 1 -> 2 (100 coins, 1 blueprint), then six more (907, 9); the reset at level 8 returns rows 1-7
    // (1007, 10); the hand merge returns rows 1-2 and 1-4 of its inputs (689, 6); merge-all inputs are
    // level 1.
    EXPECT_EQ(profile->coinNum.f, 2000.0f + 689.0f);
    EXPECT_EQ(profile->bluePrintDic.At(BluePrintType::Weapon), 16.0f);
    int worn = 0, white301 = 0, green301 = 0, blue301 = 0, green201 = 0, white201 = 0;
    for (const auto& item : profile->equipmentList) {
        worn += item->isEquipped;
        if (item->id == 101) {
            EXPECT_EQ(item->level, 1);
        }
        white301 += item->id == 301 && item->quality == EquipQuality::White;
        green301 += item->id == 301 && item->quality == EquipQuality::Green;
        blue301 += item->id == 301 && item->quality == EquipQuality::Blue;
        green201 += item->id == 201 && item->quality == EquipQuality::Green;
        white201 += item->id == 201 && item->quality == EquipQuality::White;
    }
    EXPECT_EQ(worn, 6);
    EXPECT_EQ(white301, 1);
    EXPECT_EQ(green301, 2);
    EXPECT_EQ(blue301, 1);
    EXPECT_EQ(green201, 1);
    EXPECT_EQ(white201, 0);
    EXPECT_EQ(profile->equipmentList.size(), 11u);
    // Warrior set at level 1: ATK 20 + 10 + 12, DEF 8, HP 150 + 120.
    EXPECT_EQ(profile->equipBaseAttrBonusesDic.At(Varnel::Data::BaseAttrType::ATK), 42.0f);
    EXPECT_EQ(profile->equipBaseAttrBonusesDic.At(Varnel::Data::BaseAttrType::HP), 270.0f);
}
