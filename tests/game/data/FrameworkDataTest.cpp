/*
 * Checks that records from one table come out joined with the rows they name in others: asset
 * paths, groups, pool parameters and sound settings. SetUp writes a set of tables that refer to
 * each other by id, some of them on purpose to rows that do not exist. The cases then cover
 * complete joins, a missing pool parameter, which is only logged, and a missing asset or group,
 * which stops the load with an exception.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"
#include "GameMain/Scripts/Data/Framework/DataEntity.h"
#include "GameMain/Scripts/Data/Framework/DataItem.h"
#include "GameMain/Scripts/Data/Framework/DataPoolParam.h"
#include "GameMain/Scripts/Data/Framework/DataScene.h"
#include "GameMain/Scripts/Data/Framework/DataSetting.h"
#include "GameMain/Scripts/Data/Framework/DataSound.h"
#include "GameMain/Scripts/Data/Framework/DataUI.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

// Reduces records to their ids in the given order, so one comparison checks both which records are
// there and how they are ordered.
template <class Record>
std::vector<int> IdsOf(const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<int> ids;
    for (const auto& r : records) ids.push_back(r->Id());
    return ids;
}

// Turns the exception into its text so that a case can compare the whole message. Only
// FrameworkException is caught; another type passes through and fails the test. The fixed text at
// the end makes a missing exception show up as an ordinary mismatch.
std::string ThrownText(const std::function<void()>& action) {
    try {
        action();
    } catch (const plat::FrameworkException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

class FrameworkDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.Table<DRAssetsPath>({
            {{"Id", "1"}, {"AssetPath", "Assets/GameMain/Scenes/Game/Game.scene"}},
            {{"Id", "2"}, {"AssetPath", "Assets/GameMain/Sounds/Tap.wav"}},
            {{"Id", "3"}, {"AssetPath", "Assets/GameMain/UI/UIForms/UIMainForm.json"}},
            {{"Id", "4"}, {"AssetPath", "Assets/GameMain/Entities/Hero.json"}},
        });
        data.Table<DRPoolParam>({{{"Id", "1"}, {"InstanceCapacity", "16"}, {"InstanceExpireTime", "60"}}});
        data.Table<DRScene>({{{"Id", "2"}, {"AssetId", "1"}, {"Procedure", "ProcedureLevel"}}});
        data.Table<DRSound>({
            {{"Id", "2001"}, {"AssetId", "2"}, {"SoundGroupId", "2"}, {"SoundPlayParamId", "1"}},
            {{"Id", "2002"}, {"AssetId", "2"}, {"SoundGroupId", "1"}, {"SoundPlayParamId", "1"}},
            {{"Id", "2003"}, {"AssetId", "2"}, {"SoundGroupId", "2"}, {"SoundPlayParamId", "2"}},
        });
        // No sound names group 3, which is how a case checks that unused groups are left out.
        data.Table<DRSoundGroup>({
            {{"Id", "1"}, {"Name", "Music"}, {"Volume", "0.5"}},
            {{"Id", "2"}, {"Name", "SFX"}, {"SoundAgentCount", "4"}},
            {{"Id", "3"}, {"Name", "SFX/UI"}},
        });
        data.Table<DRSoundPlayParam>({{{"Id", "1"}, {"Loop", "True"}}, {{"Id", "2"}, {"Pitch", "1.25"}}});
        // Row 102 stands before 101 on purpose: it makes group 2 the first group met.
        data.Table<DRUIForm>({
            {{"Id", "102"}, {"UIGroupId", "2"}, {"AssetId", "3"}, {"PauseCoveredUIForm", "true"}},
            {{"Id", "101"}, {"UIGroupId", "1"}, {"AssetId", "3"}},
        });
        data.Table<DRUIGroup>(
            {{{"Id", "1"}, {"Name", "Default"}, {"Depth", "0"}}, {{"Id", "2"}, {"Name", "Top"}}});
        data.Table<DREntity>({
            {{"Id", "100002"}, {"AssetId", "4"}, {"EntityGroupId", "1"}},
            {{"Id", "100003"}, {"AssetId", "4"}, {"EntityGroupId", "2"}},
        });
        // Pool parameter 9 does not exist, and neither does 7, which the item group below names.
        data.Table<DREntityGroup>({
            {{"Id", "1"}, {"Name", "Unit"}, {"PoolParamId", "1"}},
            {{"Id", "2"}, {"Name", "Orphan"}, {"PoolParamId", "9"}},
        });
        data.Table<DRItem>({{{"Id", "1004"}, {"AssetId", "4"}, {"ItemGroupId", "1"}}});
        data.Table<DRItemGroup>({{{"Id", "1"}, {"Name", "Icons"}, {"PoolParamId", "7"}}});
    }

    DataFixture data;
};

TEST_F(FrameworkDataTest, RecordsCarryTheirJoinedAssetsAndSharedGroups) {
    // The asset paths and pool parameters come first because the later modules join them while
    // loading.
    data.Load<DataAssetsPath, DataPoolParam, DataScene, DataSetting, DataSound, DataUI, DataEntity,
              DataItem>();

    auto scene = data.Get<DataScene>().GetSceneData(2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->AssetPath(), "Assets/GameMain/Scenes/Game/Game.scene");
    EXPECT_EQ(scene->Procedure(), "ProcedureLevel");

    auto& sound = data.Get<DataSound>();
    // Groups are listed by first use: sound 2001 brings group 2, 2002 brings group 1, and 2003
    // adds nothing new.
    EXPECT_EQ(IdsOf(sound.GetAllSoundGroupData()), (std::vector<int>{2, 1}));
    // Pointers are compared, so both sounds must share one group object and not hold equal copies.
    EXPECT_EQ(sound.GetSoundGroupDataBySoundId(2001), sound.GetSoundGroupDataBySoundId(2003));
    // The row exists in the table, but a group is only known through a sound that uses it.
    EXPECT_EQ(sound.GetSoundGroupDataById(3), nullptr);
    EXPECT_EQ(sound.GetSoundGroupDataBySoundId(2099), nullptr);
    EXPECT_EQ(sound.GetSoundPlayParamDataBySoundId(2099), nullptr);
    EXPECT_TRUE(sound.GetSoundPlayParamDataBySoundId(2002)->Loop());
    EXPECT_FLOAT_EQ(sound.GetSoundPlayParamDataById(2)->Pitch(), 1.25f);
    EXPECT_EQ(sound.GetSoundDataBySoundId(2001)->id(), 2001);
    EXPECT_EQ(sound.GetSoundDataBySoundId(2001)->AssetPath(), "Assets/GameMain/Sounds/Tap.wav");

    auto& ui = data.Get<DataUI>();
    EXPECT_EQ(IdsOf(ui.GetAllUIGroupData()), (std::vector<int>{2, 1}));
    EXPECT_TRUE(ui.GetUIData(102)->PauseCoveredUIForm());
    EXPECT_EQ(ui.GetUIData(101)->UIGroupData()->Name(), "Default");

    EXPECT_EQ(data.Get<DataAssetsPath>().GetAssetsPathByAssetsId(3),
              "Assets/GameMain/UI/UIForms/UIMainForm.json");
    EXPECT_EQ(data.Get<DataAssetsPath>().GetAllAssetsPathDataRaw().size(), 4u);
    // Unlike the sound lookups above, which return null for an unknown id, this one throws.
    EXPECT_EQ(ThrownText([&] { data.Get<DataAssetsPath>().GetAssetsPathByAssetsId(42); }),
              "Can not find assetId 42 from data table AssetsPath");
    // No table is written for this module, and it still reports ready.
    EXPECT_TRUE(data.Get<DataSetting>().IsPreloadReady());
}

TEST_F(FrameworkDataTest, AGroupWithoutPoolParametersIsLoggedAndNotRegistrable) {
    // The capture has to start before the load, since that is when the errors are logged.
    plat::LogCapture log;
    data.Load<DataAssetsPath, DataPoolParam, DataEntity, DataItem>();
    auto& entity = data.Get<DataEntity>();

    // The entities of the group are still built; the group keeps no pool parameters.
    ASSERT_NE(entity.GetEntityData(100003), nullptr);
    EXPECT_EQ(entity.GetEntityGroupData(2)->PoolParamData(), nullptr);
    EXPECT_EQ(entity.GetEntityGroupData(1)->PoolParamData()->InstanceCapacity(), 16);
    // Group 2 can still be looked up by id, but the full list leaves it out for want of pool
    // parameters.
    EXPECT_EQ(IdsOf(entity.GetAllEntityGroupData()), std::vector<int>{1});
    // The only item group has no pool parameters, so the list is empty while its item is still
    // built.
    EXPECT_TRUE(data.Get<DataItem>().GetAllItemGroupData().empty());
    EXPECT_NE(data.Get<DataItem>().GetItemData(1004), nullptr);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Entity group 'Orphan' (2) names no PoolParam row 9"));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Item group 'Icons' (1) names no PoolParam row 7"));
}

TEST(FrameworkDataJoins, AMissingJoinedRowFailsTheLoadWithItsText) {
    DataFixture data;
    data.Table<DRAssetsPath>({{{"Id", "1"}}});
    // Asset 1 exists, so the missing group 9 is the only thing that can stop this load.
    data.Table<DRUIForm>({{{"Id", "101"}, {"UIGroupId", "9"}, {"AssetId", "1"}}});
    data.Table<DRUIGroup>({{{"Id", "1"}}});
    data.Table<DRScene>({{{"Id", "1"}, {"AssetId", "5"}}});
    data.Load<DataAssetsPath>();
    // The fixture is used again after each failure. That works because a failed module is no
    // longer in the list of modules to load, so the next call meets only its own.
    EXPECT_EQ(ThrownText([&] { data.Load<DataUI>(); }),
              "Can not find UIGroup id :9 (named by UIForm row 101)");
    EXPECT_EQ(ThrownText([&] { data.Load<DataScene>(); }),
              "Can not find assetId 5 from data table AssetsPath (named by Scene row 1)");
    // No PoolParam table is written at all; skipping the preload lets the load itself report that.
    EXPECT_EQ(ThrownText([&] { data.LoadWithoutPreload<DataPoolParam>(); }),
              "Can not get data table PoolParam");
}

}  // namespace
