#include <gtest/gtest.h>

#include <filesystem>

#include "GameRun.h"

namespace fs = std::filesystem;
using Varnel::Data::EnumEffectType;
using Varnel::Data::FunctionUnlockType;

// The upgrade tab by taps, in the game itself: a profile with the Upgrade function unlocked and exactly the
// price of node 1 opens the chain at the next node, buys node 1 (the coins go to zero, the attack bonus is
// the node's), scrolls up the chain and leaves by the battle tab (screenshots kept).
TEST(UpgradeTab, TheChainIsReachedByTapsAndANodeIsBoughtWithExactlyItsPrice) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "upgrade-tab";
    fs::path user = GameRun::FreshUser("upgrade-tab-user", shots, true);
    GameRun setup = GameRun::Run(user, "upgrade-chain-setup.txt", shots);
    ASSERT_EQ(setup.exitCode, 0) << setup.Tail();
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) {
        profile.functionUnlockDic.Set(FunctionUnlockType::Upgrade, {true, true});
        // Past the first fight: the battle tab no longer holds every tap for its fight button.
        profile.GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile.coinNum = Varnel::BIorF(static_cast<std::int64_t>(100));
        profile.maxUnlockUpgradeId = 0;
    }));
    GameRun run = GameRun::Run(user, "upgrade-chain.txt", shots);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    for (const char* shot :
         {"upgrade-chain-open", "upgrade-chain-tooltip", "upgrade-chain-bought", "upgrade-chain-scrolled"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->maxUnlockUpgradeId, 1);
    EXPECT_EQ(profile->coinNum.bi, plat::BigInteger(0)) << "exactly the node's price was taken";
    EXPECT_EQ(profile->upgradeBuffDic.At(EnumEffectType::Attack), 5);
}
