/*
 * Feeds small hand-written tables to the wave and level modules and checks the answers they derive
 * from them. The wave tests first build chapters, waves and chests, load the module, then ask by
 * chapter: the chapter row leads to a wave group, and the group to the waves and their levels. The
 * level tests load their own tables and check lookups, rewards and a failing load. Unknown ids and
 * malformed cells get as much attention as good rows, since callers rely on the fallback values.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

using Weights = plat::OrderedDictionary<int, int>;

class DataWaveTest : public ::testing::Test {
protected:
    // Has to run first in each test, because wave stays null until the module is loaded. The flag
    // picks the chapter table: with chapter 11, or with chapters 3 and 4 alone, so that both
    // fallbacks for an unknown group can be reached.
    void Build(bool withChapter11) {
        // Group 1 has three waves with two, one and three levels. The row of group 2 sits between
        // them, so code that forgets to filter by group counts one row too many.
        data.Table<DRWave>({
            {{"Id", "1"}, {"GroupId", "1"}, {"WaveId", "1"}, {"LevelId", "1"}, {"Monster", "1"}},
            {{"Id", "2"}, {"GroupId", "2"}, {"WaveId", "1"}, {"LevelId", "1"}},
            {{"Id", "3"}, {"GroupId", "1"}, {"WaveId", "1"}, {"LevelId", "2"}, {"Monster", "1|2"}},
            {{"Id", "4"}, {"GroupId", "1"}, {"WaveId", "2"}, {"LevelId", "1"}, {"IsCup", "1"}},
            {{"Id", "5"}, {"GroupId", "1"}, {"WaveId", "3"}, {"LevelId", "1"}},
            {{"Id", "6"}, {"GroupId", "1"}, {"WaveId", "3"}, {"LevelId", "2"}},
            {{"Id", "7"}, {"GroupId", "1"}, {"WaveId", "3"}, {"LevelId", "3"}},
        });
        if (withChapter11) {
            data.Table<DRChapter>({
                {{"Id", "1"}, {"GroupId", "1"}, {"CupId", "3_10|5_0|3_20"}},
                {{"Id", "2"}, {"GroupId", "1"}, {"CupId", ""}},
                {{"Id", "11"}, {"GroupId", "2"}, {"CupId", "1_5|x|2|4_y|6_1"}},
            });
        } else {
            data.Table<DRChapter>({{{"Id", "3"}, {"GroupId", "3"}}, {{"Id", "4"}, {"GroupId", "1"}}});
        }
        // The chest of chapter 2 stands between the two of chapter 1, so taking neighbouring rows
        // instead of matching the chapter would show.
        data.Table<DRChapterChest>({
            {{"Id", "1"}, {"ChapterId", "1"}, {"WaveId", "2"}, {"Reward", "Coin_100"}},
            {{"Id", "2"}, {"ChapterId", "2"}, {"WaveId", "3"}},
            {{"Id", "3"}, {"ChapterId", "1"}, {"WaveId", "3"}},
        });
        data.Load<DataWave>();
        wave = &data.Get<DataWave>();
    }

    DataFixture data;
    DataWave* wave = nullptr;
};

TEST_F(DataWaveTest, CourseOfAChapterFollowsItsWaveGroup) {
    Build(true);
    for (int chapter : {1, 2}) {
        EXPECT_EQ(wave->GetEachChapterWaveCount(chapter), 3) << chapter;
        // Wave 4 lies past the last wave of the group and counts zero levels.
        const std::pair<int, int> levels[] = {{1, 2}, {2, 1}, {3, 3}, {4, 0}};
        for (auto [w, count] : levels) EXPECT_EQ(wave->GetCurrentWaveLevelCount(w, chapter), count) << w;
    }
    EXPECT_EQ(wave->GetEachChapterWaveCount(11), 1);
    EXPECT_EQ(wave->GetIds(1), (std::vector<int>{1, 3, 4, 5, 6, 7}));

    auto first = wave->GetWaveDataByWaveId(1, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->Monster(), "1|2");
    EXPECT_TRUE(wave->GetWaveDataByWaveId(4, 1).empty());
    EXPECT_EQ(wave->GetWaveDataByWaveId(2, 1)[0]->IsCup(), 1);

    auto chests = wave->GetChapterChestDataByChapterId(1);
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0]->Reward(), "Coin_100");
    EXPECT_EQ(chests[1]->Id(), 3);
    EXPECT_TRUE(wave->GetChapterChestDataByChapterId(5).empty());

    plat::LogCapture log;
    // An unknown chapter counts as one wave but has no levels and no ids, so a caller can't take
    // the wave count as proof that the chapter exists.
    EXPECT_EQ(wave->GetEachChapterWaveCount(99), 1);
    EXPECT_EQ(wave->GetCurrentWaveLevelCount(1, 99), 0);
    EXPECT_TRUE(wave->GetIds(99).empty());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "no chapter 99"));
}

TEST_F(DataWaveTest, CupLayoutsKeepTheLastWeightAndSkipMalformedPieces) {
    Build(true);
    // The cell is "3_10|5_0|3_20": layout 3 first gets 10, then 20 replaces it. A weight of zero
    // still makes an entry.
    EXPECT_EQ(wave->ParseCupIdStr(1), (Weights{{3, 20}, {5, 0}}));

    plat::LogCapture log;
    EXPECT_EQ(wave->ParseCupIdStr(11), (Weights{{1, 5}, {6, 1}}));
    // The three logged pieces are "x", "2" and "4_y"; the good pairs before, between and after
    // them are kept.
    EXPECT_EQ(log.Count("which is no layout_weight pair"), 3);
    EXPECT_EQ(wave->ParseCupIdStr(2), Weights{});
    EXPECT_EQ(wave->ParseCupIdStr(42), Weights{});
}

TEST_F(DataWaveTest, FirstChapterOfAGroupFallsBackToAnExistingChapter) {
    Build(true);
    EXPECT_EQ(wave->GetFirstChapterIdByGroupId(1), 1);
    EXPECT_EQ(wave->GetFirstChapterIdByGroupId(2), 11);
    // No chapter plays group 7, so the answer is chapter 11 although that one belongs to group 2.
    EXPECT_EQ(wave->GetFirstChapterIdByGroupId(7), 11);
}

TEST_F(DataWaveTest, WithoutChapterElevenTheFirstChapterStandsIn) {
    Build(false);
    EXPECT_EQ(wave->GetFirstChapterIdByGroupId(1), 4);
    plat::LogCapture log;
    // Chapter 11 is absent here, so the fallback goes on to the first chapter row, 3, and leaves a
    // warning.
    EXPECT_EQ(wave->GetFirstChapterIdByGroupId(7), 3);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "no chapter plays group 7"));
}

TEST(DataLevelTest, EpisodesRepeatEveryTenAndEventsPayPerTier) {
    DataFixture data;
    data.Table<DRLevel>({{{"Id", "1"}, {"EXP", "0"}}, {{"Id", "2"}, {"EXP", "100"}}});
    data.Table<DRDungeonEvent>({{{"Id", "1"}, {"Potion", "3"}, {"Gem", "5"}, {"EnermyIds", ""}}});
    data.Table<DRBossEvent>({{{"Id", "2"}, {"Potion", "4"}, {"Gem", "7"}}});
    data.Table<DREpisode>({{{"Id", "1"}}, {{"Id", "5"}}, {{"Id", "10"}, {"Map", "ten"}}});
    data.Table<DRResearch>({{{"Id", "101"}, {"UnitId", "1"}}, {{"Id", "201"}, {"UnitId", "2"}}});
    data.Load<DataLevel>();
    auto& level = data.Get<DataLevel>();

    // Ids above ten wrap onto rows 1 to 10: 25 reads row 5, and 20 reads row 10, where a plain
    // remainder would ask for row 0.
    const std::pair<int, int> episodes[] = {{10, 10}, {11, 1}, {20, 10}, {25, 5}, {1, 1}};
    for (auto [id, row] : episodes) {
        ASSERT_NE(level.GetEpisodeData(id), nullptr) << id;
        EXPECT_EQ(level.GetEpisodeData(id)->Id(), row) << id;
    }
    // 12 wraps to 2, which has no row, so the caller gets null and must check for it.
    EXPECT_EQ(level.GetEpisodeData(12), nullptr);

    auto exp = level.GetPlayerLevelExpDic();
    EXPECT_EQ(exp, (Weights{{1, 0}, {2, 100}}));
    // The dictionary is handed out as a copy: adding level 3 to it must leave the module's own two
    // levels as they were.
    exp.Set(3, 500);
    EXPECT_EQ(level.GetPlayerLevelExpDic().Count(), 2u);

    // Each reward is the row's amount times the second argument: 3 potions x 2 = 6, 5 gems x 3 =
    // 15. The boss event without a row pays 0.
    EXPECT_EQ(DungeonEventData::DungeonRewardRedBottle(1, 2), 6);
    EXPECT_EQ(DungeonEventData::DungeonRewardGem(1, 3), 15);
    EXPECT_EQ(BossEventData::BossRewardRedBottle(2, 2), 8);
    EXPECT_EQ(BossEventData::BossRewardGem(2, 1), 7);
    EXPECT_EQ(BossEventData::BossRewardGem(3, 1), 0);
    EXPECT_TRUE(level.GetDungeonEventData(1)->EnemyIds().empty());
    EXPECT_EQ(level.GetAllResearchData().size(), 2u);
    EXPECT_EQ(*DataLevel::Research2EffectType().Find(EnumResearch::HealerHealth), EnumEffectType::MaxHealth);
    EXPECT_EQ(DataLevel::Research2EffectType().Find(EnumResearch::WarriorShield), nullptr);
}

TEST(DataLevelTest, AMissingTableStopsTheLoadWithItsText) {
    DataFixture data;
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the text, then throws again so that the outer check still
                // sees the exception; swallowing it here would fail the test.
                data.LoadWithoutPreload<DataLevel>();
            } catch (const plat::FrameworkException& e) {
                EXPECT_STREQ(e.what(), "Can not get data table Level");
                throw;
            }
        },
        plat::FrameworkException);
}

}  // namespace
