#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameRun.h"

namespace fs = std::filesystem;
using Varnel::Data::FunctionUnlockType;
using Varnel::Data::SkillSlotState;
using Varnel::Data::UserData;

namespace {

// A profile past the first fight, shaped by `edit`, then `script` from the main screen with --dev-tools
// (the screens these tests reach have no opener in the game a player gets); answers the saved profile
// afterwards.
std::shared_ptr<UserData> RunFromMainScreen(const std::string& name, const std::string& script,
                                            const std::function<void(UserData&)>& edit,
                                            const std::vector<std::string>& shotsExpected) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / name;
    fs::path user = GameRun::FreshUser(name + "-user", shots, true);
    GameRun setup = GameRun::Run(user, "equipment-setup.txt", shots);
    EXPECT_EQ(setup.exitCode, 0) << setup.Tail();
    EXPECT_TRUE(GameRun::EditSave(user, [&](UserData& profile) {
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile.GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        edit(profile);
    }));
    GameRun run = GameRun::Run(user, script, shots, "--dev-tools");
    EXPECT_EQ(run.exitCode, 0) << run.Tail();
    for (const auto& shot : shotsExpected) EXPECT_TRUE(fs::exists(shots / (shot + ".png"))) << shot;
    Varnel::Data::ProfileSaveFile save(user / "userData.sav");
    return save.Load();
}

}  // namespace

// The card-skill pages by taps from the main screen: the unlock reward pays its 40 gems once, the two draw
// buttons draw nothing (no gem taken, no card collected, no draw result), the collected card's detail
// equips it into the free slot.
TEST(ScreensReachedByTaps, CardSkillPagesFromTheHeroRoster) {
    int firstCard = 0;
    auto profile =
        RunFromMainScreen("card-skills", "card-skills.txt",
                          [&](UserData& p) {
                              p.functionUnlockDic.Set(FunctionUnlockType::Hero, {true, true});
                              p.gem = 600;
                              ASSERT_GT(p.CollectedCardSkills.Count(), 0);
                              firstCard = p.CollectedCardSkills.begin()->first;
                              p.CollectedCardSkills.Set(firstCard, std::tuple<bool, int, int>{false, 1, 2});
                          },
                          {"cards-roster", "cards-unlock-reward", "cards-page", "cards-draw-buttons",
                           "cards-detail", "cards-equipped", "cards-back"});
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->gem, 600 + 40);
    EXPECT_TRUE(profile->unlockRewardInfo.At(Varnel::EnumFunction::Card_Unlock));
    int copies = 0;
    for (const auto& [id, entry] : profile->CollectedCardSkills) {
        auto [locked, level, num] = entry;
        if (!locked) copies += num;
    }
    EXPECT_EQ(copies, 2) << "no card is drawn";
    ASSERT_EQ(profile->cardSkillSlots.size(), 2u);
    EXPECT_EQ(profile->cardSkillSlots[0].skillSlotState, SkillSlotState::Equipped);
    EXPECT_EQ(static_cast<int>(profile->cardSkillSlots[0].equippedSkill), firstCard);
    EXPECT_TRUE(profile->hasLookedCardDetail.At(firstCard));
}

// The skin preview by taps from the main screen, through the equipment screen and back to it.
TEST(ScreensReachedByTaps, SkinPreviewFromTheEquipmentScreen) {
    auto profile = RunFromMainScreen("equipment-skins", "equipment-skins.txt",
                                     [](UserData& p) {
                                         p.functionUnlockDic.Set(FunctionUnlockType::Gear, {true, true});
                                     },
                                     {"skins-equipment", "skins-preview", "skins-back"});
    EXPECT_TRUE(profile);
}

// The unit list and its turntable by taps from the hero roster: the turntable closes by its button once
// it has stopped, the list on the unit tapped.
TEST(ScreensReachedByTaps, UnitListAndTurntableFromTheHeroRoster) {
    auto profile = RunFromMainScreen("unit-screens", "unit-screens.txt",
                                     [](UserData& p) {
                                         p.functionUnlockDic.Set(FunctionUnlockType::Hero, {true, true});
                                     },
                                     {"units-list", "units-spinning", "units-spun", "units-back"});
    EXPECT_TRUE(profile);
}

// The lucky bag by taps from the battle tab: the claim spends the one ticket and grants nothing.
TEST(ScreensReachedByTaps, LuckyBagFromTheBattleDisplay) {
    int gems = 0;
    float coins = 0;
    auto profile = RunFromMainScreen("lucky-bag", "lucky-bag.txt",
                                     [&](UserData& p) {
                                         p.ticketSkipAd = 1;
                                         gems = p.gem;
                                         coins = p.coinNum.f;
                                     },
                                     {"lucky-bag-battle", "lucky-bag-offer", "lucky-bag-claimed"});
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ticketSkipAd, 0);
    EXPECT_EQ(profile->gem, gems) << "the bag grants no gem";
    EXPECT_FLOAT_EQ(profile->coinNum.f, coins) << "nor coins for its food";
}

// The workshop with its attribute detail and the diver track by taps from the upgrade chain: the first
// workshop level is bought for its 100 coins.
TEST(ScreensReachedByTaps, WorkshopAndDiverTrackFromTheUpgradeChain) {
    auto profile = RunFromMainScreen("workshop-diver", "workshop-diver.txt",
                                     [](UserData& p) {
                                         p.functionUnlockDic.Set(FunctionUnlockType::Upgrade, {true, true});
                                         p.userGuideDic.Set(Varnel::Data::UserGuideType::UpgradeUnlock, true);
                                         p.workshopGroups.Set(1, true);
                                         p.coinNum = Varnel::BIorF(static_cast<std::int64_t>(100));
                                     },
                                     {"workshop-chain", "workshop-open", "workshop-detail", "diver-track"});
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->workshopAttributeLevel.At(1), 1);
    EXPECT_EQ(profile->coinNum.bi, plat::BigInteger(0));
}
