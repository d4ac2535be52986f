/*
 * Checks the skill, upgrade, workshop and unit modules on small tables made for each case. Most of
 * it concerns the step from cell text to typed value: sound names to enum members, large numbers
 * to 64-bit values, format strings to finished text. The rest pins down order and lookup rules,
 * such as which of two groups wins when both list the same workshop. Failed loads and misses are
 * checked together with their log lines.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Data/Unit/DataUnit.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

// Names must match in case, so "sound_ui_tap" gives None, as do an unknown name and an empty cell.
// A cell may also hold the number of a member: "2084" gives Sound_Hit_MWaterGun.
TEST(DataSkillTest, SoundCellsNameEnumSoundMembersExactly) {
    DataFixture data;
    data.Table<DRSkill>({
        {{"Id", "1"}, {"AtkSfx", "Sound_UI_Tap"}, {"HitSfx", ""}},
        {{"Id", "2"}, {"AtkSfx", "sound_ui_tap"}, {"HitSfx", "NoSuchSound"}},
        {{"Id", "3"}, {"AtkSfx", "2084"}, {"HitSfx", "Sound_Hit_Skill105"}},
    });
    data.Load<DataSkill>();
    auto& skill = data.Get<DataSkill>();
    const std::tuple<int, EnumSound, EnumSound> cases[] = {
        {1, EnumSound::Sound_UI_Tap, EnumSound::None},
        {2, EnumSound::None, EnumSound::None},
        {3, EnumSound::Sound_Hit_MWaterGun, EnumSound::Sound_Hit_Skill105},
        {9, EnumSound::None, EnumSound::None},
    };
    for (auto [id, atk, hit] : cases) {
        EXPECT_EQ(skill.GetSkillAtkSfx(id), atk) << id;
        EXPECT_EQ(skill.GetSkillHitSfx(id), hit) << id;
    }
    // Since cells may name sounds by number, renumbering the enum would change what existing
    // tables mean.
    EXPECT_EQ(static_cast<int>(EnumSound::Sound_UI_Tap), 2016);
    plat::LogCapture log;
    EXPECT_EQ(skill.GetSkillAtkSfx(9), EnumSound::None);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "no Skill row 9"));
}

TEST(DataSkillTest, AMissingTableIsAFailedLoad) {
    DataFixture data;
    plat::LogCapture log;
    // Without its table the load must throw, so a module cannot go on with no rows.
    EXPECT_THROW(data.LoadWithoutPreload<DataSkill>(), plat::FrameworkException);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not load skill data table."));
}

// The rows come as 3, 1, 2. The list is sorted by id, while the dictionary keeps the row order, so
// code that walks the chain has to use the list.
TEST(DataUpgradeTest, ChainIsSortedByStep) {
    DataFixture data;
    data.Table<DRUpgrade>({
        {{"Id", "3"}, {"AttriType", "DEF"}, {"AttriValue", "5000000000"}, {"Cost", "-9000000000"}},
        {{"Id", "1"}, {"AttriType", "ATK"}},
        {{"Id", "2"}, {"AttriType", "HP"}},
    });
    data.Load<DataUpgrade>();
    auto& upgrade = data.Get<DataUpgrade>();
    std::vector<int> order;
    for (const auto& step : upgrade.GetAllData()) order.push_back(step->Id());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(upgrade.GetDicData().Keys(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(upgrade.GetMaxId(), 3);
    // Five billion does not fit in 32 bits, so this fails if the value is narrowed anywhere on the
    // way from the cell.
    EXPECT_EQ(upgrade.GetUpgradeData(3)->AttriValue(), 5000000000LL);
    EXPECT_EQ(upgrade.GetUpgradeData(3)->Cost(), -9000000000LL);
}

TEST(DataUpgradeTest, EmptyChainHasNoMaxStep) {
    DataFixture data;
    data.Table<DRUpgrade>({});
    data.Load<DataUpgrade>();
    plat::LogCapture log;
    // An empty chain answers 0 and logs an error; it does not throw.
    EXPECT_EQ(data.Get<DataUpgrade>().GetMaxId(), 0);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "chain is empty"));
}

TEST(DataWorkshopTest, GroupsAndValueText) {
    DataFixture data;
    data.Table<DRWorkshop>({
        {{"Id", "1"}, {"ValueFormat", "+(v)%"}, {"Title", "wt_power"}, {"Description", "wd_power"}},
        {{"Id", "2"}, {"ValueFormat", "no value"}},
        {{"Id", "3"}, {"ValueFormat", "(v)/(v)"}},
    });
    data.Table<DRWorkshopGroup>({
        {{"Id", "1"}, {"WorkshopCategory", "1"}, {"NeedGroup", "0"}, {"WorkshopIds", "1,2"}},
        {{"Id", "2"}, {"WorkshopCategory", "2"}, {"NeedGroup", "1"}, {"WorkshopIds", "2,13"}},
        {{"Id", "3"}, {"WorkshopCategory", "1"}, {"NeedGroup", "1"}, {"WorkshopIds", ""}},
    });
    data.Load<DataWorkshop>();
    auto& workshop = data.Get<DataWorkshop>();

    // Every "(v)" is replaced by the value, so "(v)/(v)" with 4 gives "4/4", and text without the
    // mark stays as it is.
    EXPECT_EQ(workshop.GetWorkshopData(1)->ValueFormat("12"), "+12%");
    EXPECT_EQ(workshop.GetWorkshopData(2)->ValueFormat("12"), "no value");
    EXPECT_EQ(workshop.GetWorkshopData(3)->ValueFormat("4"), "4/4");
    // Title and description come from their own word ids.
    EXPECT_EQ(workshop.GetWorkshopData(1)->Title(), "wt_power");
    EXPECT_EQ(workshop.GetWorkshopData(1)->Description(), "wd_power");

    // Workshop 2 is listed by groups 1 and 2, and the first group decides, so its category is 1.
    // Workshop 13 gets category 2 from its group although it has no row of its own. Nothing lists
    // 5, which gives 0.
    const std::pair<int, int> categories[] = {{2, 1}, {13, 2}, {1, 1}, {5, 0}};
    for (auto [id, category] : categories) EXPECT_EQ(workshop.GetWorkshopDataCategory(id), category) << id;
    // The arguments are the category and the needed group. Groups 1 and 3 share category 1, and
    // only group 3 needs group 1.
    EXPECT_EQ(workshop.GetWorkshopGroupData(1, 1)->Id(), 3);
    EXPECT_EQ(workshop.GetWorkshopGroupData(2, 1)->Id(), 2);
    EXPECT_EQ(workshop.GetWorkshopGroupData(3, 0), nullptr);
    EXPECT_EQ(*DataWorkshop::EffectType2Workshop().Find(EnumEffectType::MaxHealth), EnumWorkshop::Health);
    EXPECT_EQ(DataWorkshop::EffectType2Workshop().Count(), 8u);
}

TEST(DataUnitTest, UnitsAndEnemiesAreIndexed) {
    DataFixture data;
    data.Table<DRUnit>({{{"Id", "1"}, {"BasePower", "3.5"}, {"Description", "desc"}}});
    data.Table<DREnemy>({{{"Id", "4"}, {"IsBoss", "1"}}, {{"Id", "2"}}});
    data.Load<DataUnit>();
    auto& unit = data.Get<DataUnit>();
    EXPECT_FLOAT_EQ(unit.GetUnitData(1)->BasePower(), 3.5f);
    EXPECT_EQ(unit.GetUnitData(1)->Description(), "desc");
    // Asserted because the next check indexes the list. Enemies keep the row order, so the first
    // is id 4, the boss, and not id 2.
    ASSERT_EQ(unit.GetAllEnemyData().size(), 2u);
    EXPECT_EQ(unit.GetAllEnemyData()[0]->IsBoss(), 1);
    EXPECT_EQ(unit.GetEnemyData(3), nullptr);
}

}  // namespace
