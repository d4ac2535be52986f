/*
 * Checks that a profile survives being saved, loaded, damaged and repaired. Most tests put a known
 * state or a handwritten file on disk, then load it and look at the profile, the load status and
 * the warnings. Where a round trip is tested, a second module made by MakePlayer does the loading,
 * so the values can only come from the file. Populate supplies a profile with every field changed,
 * and Json gives its saved form for comparison. A save that is unreadable as a whole falls back to
 * the backup or the default, while a single bad value is mended on its own.
 */
#include "ProfileFixtures.h"

#include <cmath>
#include <limits>
#include <set>

#include "platform/core/Log.h"
#include "platform/serial/SaveFile.h"

namespace profile_test {
namespace {

// Gives the saved form in memory, without a file, so two profiles can be compared as a whole and
// field by field.
nlohmann::json Json(UserData& u) {
    plat::Archive::Context c;
    return plat::SerialSave(u, c);
}

// Every field away from its default, with the awkward values: a coin count beyond the float range, key
// chests among the shop records, tuples, nested dictionaries in an order no sort gives, null and empty
// collections.
void Populate(UserData& u) {
    u.DicItem.Add(9, 1);
    u.DicItem.Add(3, 2);
    u.diverLevel = 4;
    // Replaces the id generated for each new profile, so the value is known beforehand.
    u.userId = "fixed-user";
    u.level = 6;
    u.adGem = 7;
    u.ticketSkipAd = 3;
    u.UserActualVisitTimeStamp = {1700000000, 1700086400};
    // Too large for 32 bits, so a narrower integer anywhere on the way would change it.
    u.LastActiveTime = 1234567890123;
    u.shopCountAndTime.Add(7, std::make_shared<ViewAdFree>(1, plat::DateTime(5), 2, plat::DateTime(6)));
    u.shopBulkSaleInfo.Add(plat::DateTime(2026, 1, 2),
                           {std::make_shared<BulkSaleItem>(1, "1_2_5", true, 2, "sub", 30, 50, 40,
                                                           plat::DateTime(77), plat::DateTime(2026, 1, 2))});
    u.shopChestOpenedInfo.Add(
        2, std::make_shared<SuppliesChest>(1, true, 3, plat::DateTime(9), std::vector<int>{2, 1}));
    u.isOpenAmbinence = false;
    u.isOpenSoundEffect = false;
    u.languageId = 40;
    u.workshopGroups.Add(3, true);
    u.workshopAttributeLevel.Add(5, 2);
    u.hasLookedCardDetail.Add(1002, true);
    u.cardSkillSlots = {CardSkillSlot(SkillSlotState::Equipped, static_cast<EnumCard>(1002))};
    u.lastSpeedUpTime = 300;
    u.GuideInfo.Set(GuideStep::SummonUnit, true);
    u.unlockFunctionInfo.Set(EnumFunction::Card_Unlock, true);
    u.unlockRewardInfo.Set(EnumFunction::None, true);
    u.isBossLevel = true;
    // 1003 goes in before 1001, so a reader or writer that sorts the keys changes the result.
    u.CollectedCardSkills.Add(1003, {false, 2, 5});
    u.CollectedCardSkills.Add(1001, {true, 1, 0});
    // Indexing creates the inner dictionary on first use. The outer keys go in as 5, then 1, and
    // must come back in that order.
    u.unitUpgradeDic[5].Add(502, true);
    u.unitUpgradeDic[1].Add(101, false);
    u.unitLevelDic.Add(101, 3);
    u.currentDungeonEventLevel = 2;
    u.currentDungeonEventTier = 3;
    u.currentDungeonEventHighestLevel = 4;
    u.currentBossEventLevel = 5;
    u.currentBossEventTier = 6;
    u.currentBossEventHighestLevel = 7;
    u.currentBossEventMainLineLevel = 8;
    u.specialLevelAdNumPerDay = 9;
    u.loginDays = 12;
    u.Date = plat::DateTime(2026, 3, 5, 8, 0, 0);
    // A local time here and a UTC one further down, so that times of different kinds pass through
    // the file.
    u.lastLoginTime = plat::DateTime(2026, 3, 5, 8, 0, 1, plat::DateTimeKind::Local);
    u.totalPlayNum = 33;
    u.lastMainLineBattleTime = plat::DateTime(1);
    u.ballNum = BIorF(12.5f);
    u.cardLevelDic.Add(1002, 3);
    u.currentChapter = 4;
    u.maxChapter = 5;
    u.currentChapterMaxWave = 3;
    u.currentUnitId = 2;
    // Also beyond 32 bits, this time as the value of an enum-keyed dictionary.
    u.upgradeBuffDic.Add(EnumEffectType::Defense, 9000000000LL);
    u.upgradeBuffDic.Add(EnumEffectType::Attack, 5);
    u.maxUnlockUpgradeId = 2;
    // The dictionary holds base class pointers. This derived record next to a plain one shows
    // whether the concrete type is stored as well.
    auto chest = std::make_shared<ShopChestInfo>(9001);
    chest->openAdGetDateTime = plat::DateTime(2026, 2, 1);
    chest->lastClaimAdDate = plat::DateTime(2026, 1, 31);
    u.dicShopItemInfos.Add(9001, chest);
    u.dicShopItemInfos.Add(7, std::make_shared<ShopItemInfoBase>(7));
    u.dicItemCounts.Add(EnumItemType::Noad, 1);
    u.playerLevel = 9;
    u.gem = 1234;
    // These 42 digits are about 1.2e41, above the float maximum of about 3.4e38. The float half
    // becomes infinite and only the integer half holds the amount.
    u.coinNum = BIorF(plat::BigInteger::Parse("123456789012345678901234567890123456789012"));
    // 0.1 has no exact binary form, so the stored text must carry enough digits to give the same
    // float back.
    u.exp = 0.1f;
    u.bluePrintNum = 2.5f;
    u.rareKey = 4;
    u.epicKey = 5;
    u.heroTokenNum = 60;
    u.heroCardDic.Add(3, 1);
    u.heroCardDic.Add(1, 9);
    u.heroUnlockCardDic.Add(2, 2);
    u.chapterChestDic.Add("5-2", true);
    u.chapterChestDic.Add("1-3", false);
    u.heroLevelDic.Add(1, 4);
    u.unlockedHeroDic.Add(1, true);
    u.skillUnlockDic.Add(11, true);
    u.skillEquipDic.Add(11, false);
    // Negative zero compares equal to zero, so a lost sign is noticed only by a signbit check.
    u.heroStatsDic.Add(StatsType::Attack, {1.5f, -0.0f});
    u.isUltimateCardUnlock = true;
    u.allHeroesBonusesUnlockDic[2].Add(AllHeroAttrType::Health, true);
    u.equipLevelDic.Add(101, {3, EquipQuality::Gold});
    u.equipBaseAttrBonusesDic.Add(BaseAttrType::HP, 3.25f);
    u.heroFinalBaseAttrDic.Add(BaseAttrType::ATK, 99.5f);
    u.equipmentList = {std::make_shared<Equipment>(102, 3, 2, EquipQuality::Red, true),
                       std::make_shared<Equipment>(101, 1, 1, EquipQuality::White, false)};
    u.dailyShopItemDic.Add(8001, 1);
    u.dailyShopItemTimeDic.Add(8001, plat::DateTime(2026, 3, 5, plat::DateTimeKind::Utc));
    u.dailyShopItemBuyDic.Add(8001, true);
    u.oneTimeOfferBuyDic.Add(6001, true);
    // The battle fields belong together: loading clears the flag, position and health if one of
    // the numbers is unusable. Position -12.75 and health 55.5 can be resumed and therefore
    // survive.
    u.isInBattle = true;
    u.lastBattlePosX = -12.75f;
    u.quitBattleWave = 3;
    u.playerEntityId = 17;
    u.bluePrintDic.Add(BluePrintType::Shoes, 7);
    u.isPlayerRevive = true;
    u.isTryHero = true;
    u.dailyShopRefreshTime = plat::DateTime(2026, 3, 5);
    u.dailyShopItemIds = {8003, 8001};
    u.shopChestGuaranteeTimes = 4;
    // The five entries cover all four combinations of the two flags, so swapped halves would show.
    u.functionUnlockDic.Add(FunctionUnlockType::Gear, {true, false});
    u.functionUnlockDic.Add(FunctionUnlockType::Upgrade, {true, true});
    u.functionUnlockDic.Add(FunctionUnlockType::ChapterChest, {false, false});
    u.functionUnlockDic.Add(FunctionUnlockType::Hero, {false, true});
    u.functionUnlockDic.Add(FunctionUnlockType::Shop, {true, true});
    u.ultimateCardUnlockDic.Add(2, 1);
    u.heroPermaCardUnlockDic[1].Add(1005, true);
    u.heroEquippedPermaCardDic.Add(1, 1005);
    u.equipBuffAward.Add(EquipBuffAward::Coin, 0.25f);
    u.userGuideDic.Set(UserGuideType::GearUnlock, true);
    u.playerFailCount = 2;
    u.musicVolume = 0.25f;
    // Silence is a valid setting away from the default of 1, and loading must not mistake it for a
    // missing value.
    u.soundVolume = 0.0f;
    u.hasBoughtSpeedUpForever = true;
    u.hasBoughtNoAd = true;
    u.heroContinueGameHealth.Add(1, 55.5f);
    u.isSpeedUp = true;
    u.equips = std::vector<Equip>{};  // empty, not null
    u.equipSort = 1;
    u.DicSlotEquip = std::nullopt;  // stays null
}

// Works in three steps: prove that each field differs from its default, save, then load in another
// module and compare. Without the first step, a field that is lost on the way could pass by coming
// back at its default.
TEST_F(ProfileTest, FullyPopulatedProfileComesBackExactly) {
    Populate(user());
    UserData fresh;
    auto populated = Json(user());
    auto defaults = Json(fresh);
    for (auto& [key, value] : populated.items()) {
        if (key == "DicSlotEquip") continue;  // null in both on purpose
        // A field added to the profile but not to Populate fails here, which keeps the round trip
        // complete.
        EXPECT_NE(value, defaults[key]) << key << " is still at its default";
    }
    ASSERT_TRUE(player->SaveData());

    // A second module starts from its own defaults, so nothing can leak over from the memory of
    // the first.
    auto again = MakePlayer();
    again->LoadData();
    // Rules out that the data came from the backup, which could hide a bad main file.
    EXPECT_EQ(again->LastLoadStatus(), plat::KeyValueFile::LoadStatus::Loaded);
    UserData& back = *again->userData;
    EXPECT_EQ(Json(back), populated);
    EXPECT_TRUE(std::isinf(back.coinNum.f));
    EXPECT_EQ(back.coinNum.bi.ToString(), "123456789012345678901234567890123456789012");
    // Entry 9001 must come back as the derived record and entry 7 as the plain one; equal field
    // values alone would not show a lost type.
    EXPECT_NE(dynamic_cast<ShopChestInfo*>(back.dicShopItemInfos.At(9001).get()), nullptr);
    EXPECT_EQ(dynamic_cast<ShopChestInfo*>(back.dicShopItemInfos.At(7).get()), nullptr);
    // Insertion order is part of the data: 3 before 1, as they were added.
    EXPECT_EQ(back.heroCardDic.Keys(), (std::vector<int>{3, 1}));
    EXPECT_EQ(back.unitUpgradeDic.Keys(), (std::vector<int>{5, 1}));
    ASSERT_TRUE(back.equips.has_value());
    EXPECT_TRUE(back.equips->empty());
    EXPECT_FALSE(back.DicSlotEquip.has_value());
    // The id must be the stored one, since a newly generated id would break whatever refers to the
    // item by it.
    EXPECT_EQ(back.equipmentList[0]->instanceId, user().equipmentList[0]->instanceId);
    EXPECT_TRUE(std::signbit(std::get<1>(back.heroStatsDic.At(StatsType::Attack))));
}

// Read back field by field, not through the writer that made the file: a field the writer leaves out must
// come back at its default and fail here.
TEST_F(ProfileTest, ShopRecordsAndEquipmentComeBackFieldByField) {
    Populate(user());
    // The cast relies on Populate having stored a ShopChestInfo under 9001.
    auto& chest = static_cast<ShopChestInfo&>(*user().dicShopItemInfos.At(9001));
    // Populate leaves these fields alone. The dates run from January 28 to February 1 without a
    // repeat, so two fields swapped on the way would be noticed.
    chest.lastClaimFreeDate = plat::DateTime(2026, 1, 30);
    chest.totalNormalRewardCount = 6;
    user().dicShopItemInfos.At(7)->lastClaimFreeDate = plat::DateTime(2026, 1, 29);
    user().dicShopItemInfos.At(7)->lastClaimAdDate = plat::DateTime(2026, 1, 28);
    ASSERT_TRUE(player->SaveData());

    auto again = MakePlayer();
    // The capture has to exist before the load, or a warning given during it would be missed.
    plat::LogCapture log;
    again->LoadData();
    EXPECT_FALSE(log.Contains(plat::LogLevel::Warning, "a new instanceId"));  // every item kept its own
    UserData& back = *again->userData;
    auto* chestBack = dynamic_cast<ShopChestInfo*>(back.dicShopItemInfos.At(9001).get());
    // Stops the test if the type was lost, because the following lines read through the pointer.
    ASSERT_NE(chestBack, nullptr);
    EXPECT_EQ(chestBack->shopItemId, 9001);
    EXPECT_TRUE(chestBack->openAdGetDateTime == plat::DateTime(2026, 2, 1));
    EXPECT_TRUE(chestBack->lastClaimAdDate == plat::DateTime(2026, 1, 31));
    EXPECT_TRUE(chestBack->lastClaimFreeDate == plat::DateTime(2026, 1, 30));
    EXPECT_EQ(chestBack->totalNormalRewardCount, 6);
    const auto& item = *back.dicShopItemInfos.At(7);
    EXPECT_EQ(item.shopItemId, 7);
    EXPECT_TRUE(item.lastClaimFreeDate == plat::DateTime(2026, 1, 29));
    EXPECT_TRUE(item.lastClaimAdDate == plat::DateTime(2026, 1, 28));

    ASSERT_EQ(back.equipmentList.size(), 2u);
    const auto& worn = *back.equipmentList[0];
    // The two items differ in each of the five compared values, so the tuples also prove that the
    // list kept its order.
    EXPECT_EQ(std::make_tuple(worn.id, worn.level, worn.suitId, worn.quality, worn.isEquipped),
              std::make_tuple(102, 3, 2, EquipQuality::Red, true));
    const auto& spare = *back.equipmentList[1];
    EXPECT_EQ(std::make_tuple(spare.id, spare.level, spare.suitId, spare.quality, spare.isEquipped),
              std::make_tuple(101, 1, 1, EquipQuality::White, false));
}

// The save file's names are its format: older saves are read by them. Every field of the profile is written
// under its name (a field left out would come back at its default after every start).
TEST_F(ProfileTest, TheSaveNamesEveryFieldOfTheProfile) {
    Populate(user());
    std::set<std::string> written;
    const auto json = Json(user());
    for (auto it = json.begin(); it != json.end(); ++it) written.insert(it.key());
    // Both sets must match exactly, so a missing, renamed or extra name fails. A new field needs
    // its name added here; renaming an old one makes existing saves lose that value, since an
    // absent name leaves the default.
    const std::set<std::string> expected = {"DicItem",
                                            "diverLevel",
                                            "userId",
                                            "level",
                                            "adGem",
                                            "ticketSkipAd",
                                            "UserActualVisitTimeStamp",
                                            "LastActiveTime",
                                            "shopCountAndTime",
                                            "shopBulkSaleInfo",
                                            "shopChestOpenedInfo",
                                            "isOpenAmbinence",
                                            "isOpenSoundEffect",
                                            "languageId",
                                            "workshopGroups",
                                            "workshopAttributeLevel",
                                            "hasLookedCardDetail",
                                            "cardSkillSlots",
                                            "lastSpeedUpTime",
                                            "GuideInfo",
                                            "unlockFunctionInfo",
                                            "unlockRewardInfo",
                                            "isBossLevel",
                                            "CollectedCardSkills",
                                            "unitUpgradeDic",
                                            "unitLevelDic",
                                            "currentDungeonEventLevel",
                                            "currentDungeonEventTier",
                                            "currentDungeonEventHighestLevel",
                                            "currentBossEventLevel",
                                            "currentBossEventTier",
                                            "currentBossEventHighestLevel",
                                            "currentBossEventMainLineLevel",
                                            "specialLevelAdNumPerDay",
                                            "loginDays",
                                            "Date",
                                            "lastLoginTime",
                                            "totalPlayNum",
                                            "lastMainLineBattleTime",
                                            "ballNum",
                                            "cardLevelDic",
                                            "currentChapter",
                                            "maxChapter",
                                            "currentChapterMaxWave",
                                            "currentUnitId",
                                            "upgradeBuffDic",
                                            "maxUnlockUpgradeId",
                                            "dicShopItemInfos",
                                            "dicItemCounts",
                                            "playerLevel",
                                            "gem",
                                            "coinNum",
                                            "exp",
                                            "bluePrintNum",
                                            "rareKey",
                                            "epicKey",
                                            "heroTokenNum",
                                            "heroCardDic",
                                            "heroUnlockCardDic",
                                            "chapterChestDic",
                                            "heroLevelDic",
                                            "unlockedHeroDic",
                                            "skillUnlockDic",
                                            "skillEquipDic",
                                            "heroStatsDic",
                                            "isUltimateCardUnlock",
                                            "allHeroesBonusesUnlockDic",
                                            "equipLevelDic",
                                            "equipBaseAttrBonusesDic",
                                            "heroFinalBaseAttrDic",
                                            "equipmentList",
                                            "dailyShopItemDic",
                                            "dailyShopItemTimeDic",
                                            "dailyShopItemBuyDic",
                                            "oneTimeOfferBuyDic",
                                            "isInBattle",
                                            "lastBattlePosX",
                                            "quitBattleWave",
                                            "playerEntityId",
                                            "bluePrintDic",
                                            "isPlayerRevive",
                                            "isTryHero",
                                            "dailyShopRefreshTime",
                                            "dailyShopItemIds",
                                            "shopChestGuaranteeTimes",
                                            "functionUnlockDic",
                                            "ultimateCardUnlockDic",
                                            "heroPermaCardUnlockDic",
                                            "heroEquippedPermaCardDic",
                                            "equipBuffAward",
                                            "userGuideDic",
                                            "playerFailCount",
                                            "musicVolume",
                                            "soundVolume",
                                            "hasBoughtSpeedUpForever",
                                            "hasBoughtNoAd",
                                            "heroContinueGameHealth",
                                            "isSpeedUp",
                                            "equips",
                                            "equipSort",
                                            "DicSlotEquip"};
    // Sets compare without regard to order, so fields may move within the profile without failing
    // this.
    EXPECT_EQ(written, expected);
}

TEST_F(ProfileTest, FirstStartWithoutASaveUsesTheDefaultAndWritesNothing) {
    player->LoadData();
    // Missing is a status of its own, apart from Damaged: a first start is no error.
    EXPECT_EQ(player->LastLoadStatus(), plat::KeyValueFile::LoadStatus::Missing);
    EXPECT_FALSE(std::filesystem::exists(player->SavePath()));
    EXPECT_EQ(user().level, 1);
    // 36 characters is the length of a UUID in text form, with its hyphens.
    EXPECT_EQ(user().userId.size(), 36u);
    // Another module makes another id, so the id is generated for each profile and is no constant.
    EXPECT_NE(MakePlayer()->userData->userId, user().userId);
    // Null by default, which is different from the empty list that Populate stores.
    EXPECT_FALSE(user().equips.has_value());
    // The enum maps start complete, with an entry for each member, so code may look one up without
    // a check.
    EXPECT_EQ(user().userGuideDic.Count(), 8u);
    EXPECT_EQ(user().GuideInfo.Count(), 6u);
}

// AutoSaveData takes the elapsed time and writes once the countdown runs out, and SaveData sets it
// back to 10. Steps of 7 and 9.5 add up to more than 10, so without that reset the second step
// would write.
TEST_F(ProfileTest, AnExplicitSavePostponesTheAutomaticOne) {
    player->LoadData();
    player->AutoSaveData(7);
    EXPECT_FALSE(std::filesystem::exists(player->SavePath()));
    player->SaveData();
    auto first = std::filesystem::last_write_time(player->SavePath());
    player->AutoSaveData(9.5f);
    // An unchanged write time shows that the file was left alone, not rewritten with the same
    // content.
    EXPECT_EQ(std::filesystem::last_write_time(player->SavePath()), first);
    // 10 - 9.5 leaves 0.5 of the countdown.
    EXPECT_FLOAT_EQ(player->saveDownTime, 0.5f);
    user().gem = 5;
    // The remaining 0.5 is used up exactly. Reaching zero is enough to save, and the countdown
    // starts again at 10.
    player->AutoSaveData(0.5f);
    EXPECT_EQ(player->saveDownTime, 10.0f);
    EXPECT_EQ(MakePlayer()->userData->gem, 0);  // the fresh module has not loaded yet
    // Only a module that loads can show that the automatic save carried the new gem count.
    auto reloaded = MakePlayer();
    reloaded->LoadData();
    EXPECT_EQ(reloaded->userData->gem, 5);
}

// An older save: fields added since keep their defaults, enum maps gain their newer members, items
// without an instanceId get one each, and unknown or mistyped fields do not stop the load.
TEST_F(ProfileTest, OlderOrDamagedFieldsKeepDefaultsAndAreCompleted) {
    // In these lists, pairs that begin with a string form a JSON object, while pairs that begin
    // with a number form arrays of key and value, the form in which dictionaries are stored.
    nlohmann::json stored = {
        {"gem", 77},
        {"coinNum", "lots"},  // wrong type: kept at its default
        {"retiredField", 5},
        {"GuideInfo", {{1, true}}},
        {"userGuideDic", {{0, false}, {4, true}}},
        {"unlockFunctionInfo", nlohmann::json::array()},
        {"functionUnlockDic", {{0, {true, true}}}},
        {"equipmentList",
         {{{"id", 101}, {"level", 2}},
          {{"id", 102}, {"level", 1}},
          nullptr,
          {{"id", 103}, {"instanceId", "same"}},
          {{"id", 104}, {"instanceId", "same"}}}},
        {"dicShopItemInfos", {{9001, nullptr}, {7, {{"shopItemId", 7}}}}},
    };
    // Nothing has been saved yet, so the folder may not exist and has to be made before the file
    // is written.
    std::filesystem::create_directories(player->SavePath().parent_path());
    // SaveFile writes a well-formed file, so what the load meets is odd content and not a broken
    // container.
    plat::SaveFile(player->SavePath()).Write({{"userData", stored}});

    plat::LogCapture log;
    player->LoadData();
    EXPECT_EQ(user().gem, 77);
    EXPECT_TRUE(user().coinNum.bi.IsZero());
    // The warning gives the path of the field, so the value that was passed over can be traced.
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "userData.coinNum"));
    // One member was stored and the rest are filled in as false, while the stored true under key 1
    // is kept.
    EXPECT_EQ(user().GuideInfo.Count(), 6u);
    EXPECT_TRUE(user().GuideInfo.At(GuideStep::Battle));
    EXPECT_FALSE(user().GuideInfo.At(GuideStep::ResearchShow));
    EXPECT_EQ(user().userGuideDic.Count(), 8u);
    EXPECT_TRUE(user().userGuideDic.At(UserGuideType::UpgradeUnlock));
    // Even a map stored empty is completed on loading.
    EXPECT_EQ(user().unlockFunctionInfo.Count(), 4u);
    EXPECT_EQ(user().functionUnlockDic.Count(), 5u);
    // Completing the map must not overwrite the stored pair under key 0.
    EXPECT_EQ(user().functionUnlockDic.At(FunctionUnlockType::Upgrade), (std::tuple<bool, bool>{true, true}));
    EXPECT_EQ(user().functionUnlockDic.At(FunctionUnlockType::ChapterChest),
              (std::tuple<bool, bool>{false, false}));
    // Five entries were stored and the null one is dropped, which moves the first item called same
    // to index 2.
    ASSERT_EQ(user().equipmentList.size(), 4u);
    std::set<std::string> ids;
    for (auto& item : user().equipmentList) ids.insert(item->instanceId);
    EXPECT_EQ(ids.size(), 4u);  // the two without an id and the repeated one were each given a new one
    EXPECT_EQ(user().equipmentList[2]->instanceId, "same");
    EXPECT_EQ(user().equipmentList[0]->instanceId.size(), 36u);
    // A null shop record is removed together with its key, so a lookup never finds a null pointer
    // there.
    EXPECT_EQ(user().dicShopItemInfos.Keys(), std::vector<int>{7});
    EXPECT_EQ(user().level, 1);  // missing from the file: the constructor's value
}

TEST_F(ProfileTest, OneRepeatedItemIdAndAVolumeJustAboveFullAreMendedWithAWarning) {
    nlohmann::json stored = {
        {"musicVolume", 1.5},
        {"equipmentList", {{{"id", 103}, {"instanceId", "same"}}, {{"id", 104}, {"instanceId", "same"}}}},
    };
    std::filesystem::create_directories(player->SavePath().parent_path());
    plat::SaveFile(player->SavePath()).Write({{"userData", stored}});
    plat::LogCapture log;
    player->LoadData();
    // 1.5 lies above the full volume of 1 and comes back as 1.
    EXPECT_EQ(user().musicVolume, 1.0f);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "unusable musicVolume (1.5)"));
    ASSERT_EQ(user().equipmentList.size(), 2u);
    // The first holder of a repeated id keeps it and the later one is changed, so references to
    // the id still lead to one item.
    EXPECT_EQ(user().equipmentList[0]->instanceId, "same");
    EXPECT_NE(user().equipmentList[1]->instanceId, "same");
    // The number in the message counts the changed items only, one of the two here.
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "Gave 1 loaded equipment items a new instanceId"));
}

// A damaged save is never replaced by a default profile: the backup is loaded, the damaged file kept.
TEST_F(ProfileTest, DamagedSaveFallsBackToTheBackupAndSurvivesTheAutoSave) {
    // damage gets the path of the current save and spoils it in place; the backup is left
    // untouched.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // Reads the whole file, lets f change the bytes and writes them back. The reader is closed
    // before the same path is opened for writing, and binary mode keeps line ends from being
    // translated.
    auto rewrite = [](const std::filesystem::path& p, std::function<void(std::string&)> f) {
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        f(bytes);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Each edit is sure to change something: the flip inverts one bit, and the checksum character
    // turns into b if it was a, and into a otherwise.
    const Case cases[] = {
        {"truncated", [&](auto& p) { rewrite(p, [](std::string& b) { b.resize(b.size() / 2); }); }},
        {"bit flip", [&](auto& p) { rewrite(p, [](std::string& b) { b[b.size() - 10] ^= 0x10; }); }},
        {"wrong checksum",
         [&](auto& p) { rewrite(p, [](std::string& b) { b[14] = b[14] == 'a' ? 'b' : 'a'; }); }},
        {"not JSON", [&](auto& p) { std::ofstream(p, std::ios::trunc) << "hello"; }},
        // Checksummed, so only the content tells: each would have given a default profile, or a crash.
        {"userData not an object",
         [&](auto& p) {
             std::ofstream(p, std::ios::trunc) << plat::SaveFile::Encode(R"({"userData":[1,2]})");
         }},
        {"userData repeated",
         [&](auto& p) {
             // Written as raw text because a JSON object in memory holds a key only once, so it
             // could not produce the repetition.
             std::ofstream(p, std::ios::trunc)
                 << plat::SaveFile::Encode(R"({"userData":{"gem":300},"userData":{"gem":400}})");
         }},
        // Checksummed and well formed, but with nothing of a profile in it: a new profile would replace
        // the good backup at the next save.
        {"userData empty",
         [&](auto& p) { std::ofstream(p, std::ios::trunc) << plat::SaveFile::Encode(R"({"userData":{}})"); }},
        {"userData with no known field",
         [&](auto& p) {
             // Names are case sensitive: Gem is not gem, so nothing here counts as part of a
             // profile.
             std::ofstream(p, std::ios::trunc)
                 << plat::SaveFile::Encode(R"({"userData":{"Gem":300,"x":[1]}})");
         }},
        {"an unknown key nested 100,000 deep",
         [&](auto& p) {
             // The gem count of 300 comes before the deep nesting, yet the file must be refused as
             // a whole; a parser that recurses per level could run out of stack here.
             std::ofstream(p, std::ios::trunc)
                 << plat::SaveFile::Encode(R"({"userData":{"gem":300},"x":)" + std::string(100000, '[') +
                                           std::string(100000, ']') + "}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in an empty folder, so the files counted at the end are its own.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        player = MakePlayer();
        // The first save, with 100 gems, becomes the backup when the second one, with 200, is
        // written. The damage then hits the 200, so 100 is the best that can be recovered.
        user().gem = 100;
        player->SaveData();
        user().gem = 200;
        player->SaveData();
        c.damage(player->SavePath());

        auto next = MakePlayer();
        next->LoadData();
        EXPECT_EQ(next->LastLoadStatus(), plat::KeyValueFile::LoadStatus::LoadedFromBackup);
        EXPECT_EQ(next->userData->gem, 100);  // the previous complete save
        next->AutoSaveData(10);               // the auto-save after load writes the kept progress
        // A third module reads what the automatic save wrote, proving that the recovered progress
        // is on disk and not only in memory.
        auto after = MakePlayer();
        after->LoadData();
        EXPECT_EQ(after->userData->gem, 100);
        int aside = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
            // The comparison yields 0 or 1, so the sum counts the files that were set aside.
            aside += e.path().filename().string().find(".damaged-") != std::string::npos;
        }
        // Exactly one: the damaged file was neither deleted nor copied again by the automatic
        // save.
        EXPECT_EQ(aside, 1);
    }
}

// A profile entry that is not an object is damage: the file is kept aside whole (the rest of it too) and,
// with no backup, the default profile starts.
TEST_F(ProfileTest, WrongTypedProfileEntryKeepsTheDefaultProfile) {
    std::filesystem::create_directories(player->SavePath().parent_path());
    // The container is valid and its other entry is readable; only the type of the profile entry
    // is wrong.
    plat::SaveFile(player->SavePath()).Write({{"userData", 5}, {"other", 1}});
    plat::LogCapture log;
    player->LoadData();
    // Not LoadedFromBackup, since no earlier save exists that could have become one.
    EXPECT_EQ(player->LastLoadStatus(), plat::KeyValueFile::LoadStatus::Damaged);
    EXPECT_EQ(user().level, 1);
    user().gem = 3;
    // Saving after the failed load must not touch the file that was set aside, which is why the
    // folder is searched only afterwards.
    player->SaveData();
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
        if (e.path().filename().string().find(".damaged-") == std::string::npos) continue;
        // The set-aside file is still a complete key-value file and can be opened like a normal
        // save.
        plat::KeyValueFile aside(e.path());
        EXPECT_EQ(aside.Load<int>("other", 0), 1);  // the rest of the file is kept
        ++kept;
    }
    EXPECT_EQ(kept, 1);
    // The new save begins empty and takes over nothing from the damaged file, so the default 0
    // comes back.
    EXPECT_EQ(plat::KeyValueFile(player->SavePath()).Load<int>("other", 0), 0);
}

TEST_F(ProfileTest, NegativeCountsInASaveAreClampedWithAWarning) {
    std::filesystem::create_directories(player->SavePath().parent_path());
    // Four of the values are negative: gem, rareKey, bluePrintNum and entry 3 of DicItem. epicKey
    // and entry 4 are valid and must stay as they are.
    plat::SaveFile(player->SavePath())
        .Write({{"userData",
                 {{"gem", -50},
                  {"rareKey", -1},
                  {"epicKey", 2},
                  {"bluePrintNum", -0.5},
                  {"DicItem", nlohmann::json::parse("[[3,-7],[4,9]]")}}}});
    plat::LogCapture log;
    player->LoadData();
    // Negative counts are mended in place and do not make the file count as damaged, so no backup
    // is used.
    EXPECT_EQ(player->LastLoadStatus(), plat::KeyValueFile::LoadStatus::Loaded);
    EXPECT_EQ(user().gem, 0);
    EXPECT_EQ(user().rareKey, 0);
    EXPECT_EQ(user().epicKey, 2);
    EXPECT_EQ(user().bluePrintNum, 0.0f);
    // A clamped entry stays in the dictionary with 0 instead of being removed. Find returns a
    // pointer, so it is tested before it is read.
    ASSERT_NE(user().DicItem.Find(3), nullptr);
    EXPECT_EQ(*user().DicItem.Find(3), 0);
    EXPECT_EQ(*user().DicItem.Find(4), 9);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "negative gem (-50)"));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "negative DicItem[3] (-7)"));
    // One warning for each of the four clamped values, and none for the valid ones.
    EXPECT_EQ(log.Count("negative"), 4);
}

// Floats that are no number, infinite or out of their range go back to their defaults, each with a warning
// naming it; a stored battle that could not be set up again is dropped, and values at the edges stay.
TEST_F(ProfileTest, UnusableFloatsInASaveGoBackToTheirDefaultsWithAWarning) {
    std::filesystem::create_directories(player->SavePath().parent_path());
    // Overwrites the save and loads it into the same player, so each call replaces the profile of
    // the call before. The status must be Loaded, since a bad number costs only itself.
    auto load = [&](nlohmann::json profile) {
        plat::SaveFile(player->SavePath()).Write({{"userData", std::move(profile)}});
        player->LoadData();
        EXPECT_EQ(player->LastLoadStatus(), plat::KeyValueFile::LoadStatus::Loaded);
    };
    {
        // The braces end this capture before the loop further down starts its own.
        plat::LogCapture log;
        // JSON has no literal for infinity or for a value that is no number, so such floats are
        // stored as the strings nan, inf and -inf.
        load({{"gem", 7},
              {"exp", "nan"},
              {"lastSpeedUpTime", "inf"},
              {"bluePrintNum", "-inf"},
              {"musicVolume", 2.5},
              {"soundVolume", "nan"},
              {"bluePrintDic", nlohmann::json::parse(R"([[6, "nan"], [1, 3], [2, -1]])")},
              {"equipBaseAttrBonusesDic", nlohmann::json::parse(R"([[3, "inf"], [1, 12.5]])")},
              {"heroFinalBaseAttrDic", nlohmann::json::parse(R"([[1, "-inf"]])")},
              {"equipBuffAward", nlohmann::json::parse(R"([[3, "nan"]])")},
              {"heroStatsDic", nlohmann::json::parse(R"([[2, ["nan", 4]]])")},
              {"coinNum", nlohmann::json::parse(R"(["77", "nan"])")},
              {"ballNum", nlohmann::json::parse(R"(["5", "inf"])")},
              {"lastBattlePosX", "nan"},
              {"heroContinueGameHealth", nlohmann::json::parse("[[1, 20]]")}});
        EXPECT_EQ(user().gem, 7);
        EXPECT_EQ(user().exp, 0.0f);
        EXPECT_EQ(user().lastSpeedUpTime, 0.0f);
        EXPECT_EQ(user().bluePrintNum, 0.0f);
        // 2.5 is an ordinary number but above the volume range, so it is treated like the nan in
        // soundVolume.
        EXPECT_EQ(user().musicVolume, 1.0f);
        EXPECT_EQ(user().soundVolume, 1.0f);
        // Map entries are judged one by one: keys 6 and 2, holding nan and -1, go to 0, while key
        // 1 keeps its 3.
        EXPECT_EQ(user().bluePrintDic.At(BluePrintType::Shoes), 0.0f);
        EXPECT_EQ(user().bluePrintDic.At(BluePrintType::Weapon), 3.0f);
        EXPECT_EQ(user().bluePrintDic.At(BluePrintType::Ring), 0.0f);
        EXPECT_EQ(user().equipBaseAttrBonusesDic.At(BaseAttrType::HP), 0.0f);
        EXPECT_EQ(user().equipBaseAttrBonusesDic.At(BaseAttrType::ATK), 12.5f);
        EXPECT_EQ(user().heroFinalBaseAttrDic.At(BaseAttrType::ATK), 0.0f);
        EXPECT_EQ(user().equipBuffAward.At(EquipBuffAward::Coin), 0.0f);
        // The halves of the pair are also judged separately: the first is reset and the second
        // keeps its 4.
        EXPECT_EQ(std::get<0>(user().heroStatsDic.At(StatsType::Attack)), 0.0f);
        EXPECT_EQ(std::get<1>(user().heroStatsDic.At(StatsType::Attack)), 4.0f);
        // The integer half is intact, so the float half is worked out from it again and the 77
        // coins are not lost.
        EXPECT_EQ(user().coinNum.bi.ToString(), "77");
        EXPECT_EQ(user().coinNum.f, 77.0f);
        EXPECT_TRUE(std::isinf(user().ballNum.f)) << "an infinite float half is the integer's to carry";
        // A position that is no number falls back to 0, and the health stored with it is dropped
        // too.
        EXPECT_EQ(user().lastBattlePosX, 0.0f);
        EXPECT_TRUE(user().heroContinueGameHealth.Empty()) << "continue data without a battle to resume";
        // Each expected text holds the field, the map key if there is one, and the value found;
        // the text is also printed if it is missing.
        for (const char* field :
             {"unusable exp (nan)", "unusable lastSpeedUpTime (inf)", "unusable bluePrintNum (-inf)",
              "unusable musicVolume (2.5)", "unusable soundVolume (nan)", "unusable bluePrintDic[6] (nan)",
              "unusable bluePrintDic[2] (-1)", "unusable equipBaseAttrBonusesDic[3] (inf)",
              "unusable heroFinalBaseAttrDic[1] (-inf)", "unusable equipBuffAward[3] (nan)",
              "unusable heroStatsDic[2] start (nan)", "coinNum with no number as its float half",
              "unusable continue data (lastBattlePosX is nan)"})
            EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, field)) << field;
    }
    // Positions of exactly 1e6 to either side are accepted, and so are healths of 0 and 1e30.
    // Positions of 1.5e6 and -2e6, a health of -0.5 and an infinite one are refused.
    struct Resume {
        float posX, health;
        bool resumable;
    } resumes[] = {{-1e6f, 0, true},    {1e6f, 1e30f, true},
                   {1.5e6f, 10, false}, {-2e6f, 10, false},
                   {20, -0.5f, false},  {20, std::numeric_limits<float>::infinity(), false}};
    for (const Resume& r : resumes) {
        SCOPED_TRACE(testing::Message() << r.posX << " " << r.health);
        plat::LogCapture log;
        plat::Archive::Context c;
        // Passing both numbers through SerialSave gives them the form of a real save, which
        // matters for the infinite health that a plain JSON number can not hold.
        float posX = r.posX, health = r.health;
        load({{"isInBattle", true},
              {"gem", 9},
              {"lastBattlePosX", plat::SerialSave(posX, c)},
              {"heroContinueGameHealth",
               nlohmann::json::array({nlohmann::json::array({1, plat::SerialSave(health, c)})})}});
        EXPECT_EQ(user().isInBattle, r.resumable);
        // Dropping the battle leaves the rest of the profile as it was stored.
        EXPECT_EQ(user().gem, 9);
        // The warning must come exactly when the battle is dropped; a battle that can be resumed
        // gives none.
        EXPECT_EQ(log.Contains(plat::LogLevel::Warning, "The stored battle can not be resumed"),
                  !r.resumable);
        if (r.resumable) {
            // Exact equality is intended: a value at the edge is neither clamped nor rounded.
            EXPECT_EQ(user().lastBattlePosX, r.posX);
            EXPECT_EQ(user().heroContinueGameHealth.At(1), r.health);
        } else {
            // Position and health are cleared together although only one of them was bad, so no
            // half of a battle is left behind.
            EXPECT_EQ(user().lastBattlePosX, 0.0f);
            EXPECT_TRUE(user().heroContinueGameHealth.Empty());
        }
    }
}

}  // namespace
}  // namespace profile_test
