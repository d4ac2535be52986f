#include <gtest/gtest.h>

#include <filesystem>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameRun.h"

namespace fs = std::filesystem;
using Varnel::Data::AllHeroAttrType;
using Varnel::Data::FunctionUnlockType;

// The heroes by taps, in the game itself, on a profile holding exactly what the script spends: level 25 to
// 26 (250 tokens, 130 cards), talent 101 (20), perma card 1001 (50), the attack bonus (100) and the
// ultimate card (500) on hero 1; hero 3 for its 600 gems. Everything reaches zero and is recorded; the run
// ends in hero 4's trial battle, and the next start comes back from it.
TEST(HeroesTab, RosterAndSkillPagesByTapsSpendExactlyWhatTheyRecord) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / "heroes-tab-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "heroes";
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);
    GameRun setup = GameRun::Run(user, "first-start.txt", shots);
    ASSERT_EQ(setup.exitCode, 0) << setup.Tail();
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        profile->functionUnlockDic.Set(FunctionUnlockType::Hero, {true, true});
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile->GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile->heroLevelDic.Set(1, 25);
        profile->heroTokenNum = 250 + 20 + 50 + 100 + 500;
        profile->heroCardDic.Set(1, 130);
        profile->heroUnlockCardDic.Set(2, 50);
        profile->gem = 600;
        profile->skillUnlockDic.Set(102, true);
        profile->skillEquipDic.Set(102, true);
        ASSERT_TRUE(save.Save(*profile));
    }
    GameRun run = GameRun::Run(user, "heroes.txt", shots);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    for (const char* shot :
         {"heroes-roster", "heroes-levelup", "heroes-locked", "heroes-bought", "heroes-trial",
          "heroes-talents", "heroes-talent-equipped", "heroes-skills", "heroes-perma-card",
          "heroes-all-heroes", "heroes-ultimate-locked", "heroes-ultimate", "heroes-abilities",
          "heroes-ability-popup", "heroes-try", "heroes-trial"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    Varnel::Data::ProfileSaveFile save(user / "userData.sav");
    auto p = save.Load();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->heroLevelDic.At(1), 26);
    EXPECT_EQ(p->heroTokenNum, 0) << "every price was exactly what was held";
    EXPECT_EQ(p->heroCardDic.At(1), 0);
    EXPECT_EQ(p->gem, 0);
    EXPECT_TRUE(p->unlockedHeroDic.At(2)) << "unlocked by its cards";
    EXPECT_EQ(p->heroUnlockCardDic.At(2), 50);
    EXPECT_TRUE(p->unlockedHeroDic.At(3)) << "bought";
    EXPECT_FALSE(p->unlockedHeroDic.At(4)) << "only tried";
    EXPECT_TRUE(p->skillUnlockDic.At(101));
    EXPECT_TRUE(p->skillEquipDic.At(101));
    EXPECT_FALSE(p->skillEquipDic.At(102)) << "the other talent of the column";
    EXPECT_EQ(p->heroEquippedPermaCardDic.At(1), 1001);
    EXPECT_TRUE(p->allHeroesBonusesUnlockDic.At(1).At(AllHeroAttrType::Attack));
    EXPECT_EQ(p->ultimateCardUnlockDic.At(1), 5001);
    EXPECT_TRUE(p->isTryHero) << "the run ended inside the trial battle";
    EXPECT_FALSE(p->isInBattle) << "a trial is not stored for continuation";

    // The next start comes back from the trial: the flag cleared, the roster shown, hero 4 still locked.
    GameRun back = GameRun::Run(user, "heroes-back.txt", shots);
    ASSERT_EQ(back.exitCode, 0) << back.Tail();
    EXPECT_TRUE(fs::exists(shots / "heroes-back.png"));
    auto after = save.Load();
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->isTryHero);
    EXPECT_FALSE(after->isInBattle);
    EXPECT_FALSE(after->unlockedHeroDic.At(4));
}
