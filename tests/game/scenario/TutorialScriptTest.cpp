#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "game/scenario/GameRun.h"
#include "platform/framework/setting/SettingStore.h"

namespace fs = std::filesystem;
using Varnel::Data::FunctionUnlockType;
using Varnel::Data::UserGuideType;

// A player whose Upgrade function has just unlocked: the notice, the arrow over the new tab, the arrow on
// the upgrade chain's node and buy button, the purchase that ends the tutorial (saved at once), and a
// restart that shows none of it again. Screenshots under screenshots/tutorial for review.
TEST(TutorialScript, UnlockArrowLeadsFromTheNewTabToTheFirstPurchaseOnce) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / "tutorial-arrow-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "tutorial";
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);
    {
        plat::SettingStore settings(user / "settings.json");
        settings.SetBool("Agreement", true);
        settings.SetInt("Setting.Language", 10);
        ASSERT_TRUE(settings.Save());
    }
    GameRun setup = GameRun::Run(user, "upgrade-chain-setup.txt", shots);
    ASSERT_EQ(setup.exitCode, 0) << setup.Tail();
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        profile->functionUnlockDic.Set(FunctionUnlockType::Upgrade, {true, false});
        profile->coinNum = Varnel::BIorF(static_cast<std::int64_t>(100));
        profile->maxUnlockUpgradeId = 0;
        ASSERT_TRUE(save.Save(*profile));
    }
    GameRun run = GameRun::Run(user, "tutorial-unlock-arrow.txt", shots);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    EXPECT_TRUE(run.Has("SetTargetUI"));
    for (const char* shot :
         {"tutorial-unlock-notice", "tutorial-arrow-upgrade-tab", "tutorial-arrow-upgrade-node",
          "tutorial-arrow-buy-button", "tutorial-arrow-done"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        EXPECT_TRUE(profile->userGuideDic[UserGuideType::UpgradeUnlock]);
        EXPECT_EQ(profile->maxUnlockUpgradeId, 1);
    }
    GameRun again = GameRun::Run(user, "tutorial-unlock-again.txt", shots);
    ASSERT_EQ(again.exitCode, 0) << again.Tail();
}
