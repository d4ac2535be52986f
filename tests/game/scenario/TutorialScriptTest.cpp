#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Base/HeadlessUser.h"
#include "game/scenario/GameRun.h"

namespace fs = std::filesystem;
using Varnel::Data::FunctionUnlockType;
using Varnel::Data::GuideStep;
using Varnel::Data::UserGuideType;

namespace {

// A user folder with the terms already accepted, in English.
fs::path FreshUser(const std::string& name) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / name;
    EXPECT_TRUE(Varnel::HeadlessUser::Prepare(user));
    return user;
}

}  // namespace

// A fresh profile: the finger on the fight button with the rest dimmed; a tap on the dimmed part skips
// the step for good (a restart does not bring it back); on another fresh profile a tap through the hole
// starts the battle, whose first board shows the drop-ball tip until it has dropped.
TEST(TutorialScript, FingerOnTheFightButtonSkipsForGoodOrStartsTheBattle) {
    if (!fs::exists(fs::path(VARNEL_SOURCE_DIR) / "Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab"))
        GTEST_SKIP() << "the battle tab is not in the game yet";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "tutorial";
    fs::create_directories(shots);
    fs::path user = FreshUser("tutorial-finger-user");
    GameRun skip = GameRun::Run(user, "tutorial-first-fight-skip.txt", shots);
    ASSERT_EQ(skip.exitCode, 0) << skip.Tail();
    for (const char* shot : {"tutorial-finger-fight", "tutorial-finger-skipped"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->GuideInfo[GuideStep::Battle]) << "the skip was saved at once";
    GameRun again = GameRun::Run(user, "tutorial-first-fight-again.txt", shots);
    ASSERT_EQ(again.exitCode, 0) << again.Tail();
    EXPECT_FALSE(again.Has("The guide finger points at")) << again.Tail();

    fs::path player = FreshUser("tutorial-fight-user");
    GameRun fight = GameRun::Run(player, "tutorial-first-fight.txt", shots);
    ASSERT_EQ(fight.exitCode, 0) << fight.Tail();
    for (const char* shot : {"tutorial-fight-started", "tutorial-drop-ball-tip", "tutorial-board-dropped"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    profile = GameRun::SavedProfile(player);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->GuideInfo[GuideStep::Battle]);
    EXPECT_TRUE(profile->userGuideDic[UserGuideType::DropBall]);
}

// A player whose Upgrade function has just unlocked: the notice, the arrow over the new tab, the arrow on
// the upgrade chain's node and buy button, the purchase that ends the tutorial (saved at once), and a
// restart that shows none of it again. Screenshots under screenshots/tutorial for review.
TEST(TutorialScript, UnlockArrowLeadsFromTheNewTabToTheFirstPurchaseOnce) {
    fs::path user = FreshUser("tutorial-arrow-user");
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "tutorial";
    fs::create_directories(shots);
    GameRun setup = GameRun::Run(user, "upgrade-chain-setup.txt", shots);
    ASSERT_EQ(setup.exitCode, 0) << setup.Tail();
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) {
        profile.functionUnlockDic.Set(FunctionUnlockType::Upgrade, {true, false});
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile.GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile.coinNum = Varnel::BIorF(static_cast<std::int64_t>(100));
        profile.maxUnlockUpgradeId = 0;
    }));
    GameRun run = GameRun::Run(user, "tutorial-unlock-arrow.txt", shots);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    EXPECT_TRUE(run.Has("SetTargetUI"));
    for (const char* shot :
         {"tutorial-unlock-notice", "tutorial-arrow-upgrade-tab", "tutorial-arrow-upgrade-node",
          "tutorial-arrow-buy-button", "tutorial-arrow-done"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->userGuideDic[UserGuideType::UpgradeUnlock]) << "saved when the step finished";
    EXPECT_EQ(profile->maxUnlockUpgradeId, 1);
    GameRun again = GameRun::Run(user, "tutorial-unlock-again.txt", shots);
    ASSERT_EQ(again.exitCode, 0) << again.Tail();
}

// The Gear function newly unlocked: the arrow walks from the Gear tab to the first item of the equipment
// screen and to the Equip button of its detail; equipping ends the tutorial. Screenshots for review.
TEST(TutorialScript, GearArrowWalksFromTheTabIntoTheEquipmentScreen) {
    fs::path user = FreshUser("tutorial-gear-user");
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "tutorial";
    fs::create_directories(shots);
    GameRun setup = GameRun::Run(user, "upgrade-chain-setup.txt", shots);
    ASSERT_EQ(setup.exitCode, 0) << setup.Tail();
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) {
        profile.functionUnlockDic.Set(FunctionUnlockType::Gear, {true, false});
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile.GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile.equipmentList.clear();
        profile.equipmentList.push_back(
            std::make_shared<Varnel::Data::Equipment>(101, 1, 1, Varnel::Data::EquipQuality::White, false));
    }));
    GameRun run = GameRun::Run(user, "tutorial-gear-arrow.txt", shots);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    for (const char* shot : {"tutorial-arrow-gear-tab", "tutorial-arrow-gear-item",
                             "tutorial-arrow-gear-equip", "tutorial-arrow-gear-done"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->userGuideDic[UserGuideType::GearUnlock]) << "saved when the step finished";
}
