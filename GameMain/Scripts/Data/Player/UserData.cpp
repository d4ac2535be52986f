/*
 * Builds a new profile, repairs one read from a save, and names the fields that are saved. The
 * constructor and CompleteEnumKeys fill the tutorial and unlock maps from the same member lists,
 * so new and loaded profiles end up with the same keys. After a load, RepairAfterLoad has to run
 * before the profile is used: it drops null entries, renews instance ids, adds missing keys,
 * replaces unusable floats and finally raises negative counts to 0. Each repair changes the fields
 * in place and logs what it replaced, except for the dropped nulls.
 */
#include "GameMain/Scripts/Data/Player/UserData.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "GameMain/Scripts/Data/Player/Guid.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

// Keys that GuideInfo must hold. A new GuideStep has to be listed here too, or neither new nor
// loaded profiles get an entry for it.
constexpr GuideStep kGuideSteps[] = {GuideStep::Battle,        GuideStep::SummonUnit,
                                     GuideStep::UpgradeUnlock, GuideStep::CardSkillUnlock,
                                     GuideStep::DungeonUnlock, GuideStep::ResearchShow};
// Shared by unlockFunctionInfo and unlockRewardInfo, so one addition here extends both maps.
constexpr EnumFunction kFunctions[] = {EnumFunction::None, EnumFunction::Upgrade_Unlock,
                                       EnumFunction::Card_Unlock, EnumFunction::Dungeon_Unlock};
constexpr UserGuideType kUserGuides[] = {UserGuideType::None,          UserGuideType::Battle,
                                         UserGuideType::DropBall,      UserGuideType::CollectBall,
                                         UserGuideType::UpgradeUnlock, UserGuideType::ShopUnlock,
                                         UserGuideType::HeroesUnlock,  UserGuideType::GearUnlock};
// Used when completing a loaded profile; the constructor does not fill functionUnlockDic from it.
constexpr FunctionUnlockType kUnlockTypes[] = {FunctionUnlockType::Upgrade, FunctionUnlockType::Shop,
                                               FunctionUnlockType::Gear, FunctionUnlockType::Hero,
                                               FunctionUnlockType::ChapterChest};

// Whether a float of the save is finite and within [low, high]; one that is not becomes `fallback`, with a
// warning naming the field.
bool KeepUsable(float& value, float low, float high, float fallback, std::string_view field) {
    // Both bounds are inclusive. A value outside is replaced by the fallback, not moved to the
    // nearest bound: with the limits 0 to 1 and fallback 1 used for volumes, -0.2 becomes 1, not
    // 0.
    if (std::isfinite(value) && value >= low && value <= high) return true;
    // Logged before the assignment, so that the message still shows the value found in the save.
    plat::Log::Warning("The save holds an unusable {} ({}); {} is used instead.", field, value, fallback);
    value = fallback;
    return false;
}

// Adds the members a map lacks, in declared order, and answers how many were added.
template <class K, class V, std::size_t N>
int AddMissing(Dic<K, V>& dic, const K (&members)[N], const V& value) {
    int added = 0;
    // TryAdd leaves a key that is already there untouched, so a tutorial step stored as true stays
    // true. That makes a second run harmless: it adds nothing and returns 0.
    for (K member : members) added += dic.TryAdd(member, value) ? 1 : 0;
    return added;
}

}  // namespace

UserData::UserData(int level) {
    // The parameter hides the field of the same name, so this-> is needed for the assignment to
    // reach the field.
    this->level = level;
    userId = Guid::NewText();
    // A new profile starts with two slots, both without a card: the first can be used at once, the
    // second is locked.
    cardSkillSlots = {CardSkillSlot(SkillSlotState::Free, EnumCard::None),
                      CardSkillSlot(SkillSlotState::Lock, EnumCard::None)};
    AddMissing(GuideInfo, kGuideSteps, false);
    AddMissing(unlockRewardInfo, kFunctions, false);
    AddMissing(unlockFunctionInfo, kFunctions, false);
    lastLoginTime = plat::DateTime::Now();
    AddMissing(userGuideDic, kUserGuides, false);
}

// Empties the slot assignments and the sort choice; the owned items in equipmentList are left as
// they are.
void UserData::InitEquipData() {
    equipSort = 0;
    DicSlotEquip = Dic<int, int>();
}

void UserData::CompleteEnumKeys() {
    // Each call works on a different map, so the order in which the operands are evaluated does
    // not matter. The sum counts added keys over all maps and decides whether anything is logged.
    int added = AddMissing(GuideInfo, kGuideSteps, false) + AddMissing(userGuideDic, kUserGuides, false) +
                AddMissing(unlockFunctionInfo, kFunctions, false) +
                AddMissing(unlockRewardInfo, kFunctions, false);
    // An empty unlock map is filled whole by the main screen; a partial one only lacks newer functions.
    if (!functionUnlockDic.Empty())
        added += AddMissing(functionUnlockDic, kUnlockTypes, std::tuple<bool, bool>{});
    if (added > 0)
        plat::Log::Info("Completed {} profile entries for newer tutorial and unlock members", added);
}

// Makes the instance ids in equipmentList non-empty and distinct. The first item with an id keeps
// it, later ones get a new one: ids "a", "" and "a" become "a" and two new texts, with renewed at
// 2.
void UserData::RenewMissingInstanceIds() {
    std::unordered_set<std::string> seen;
    int renewed = 0;
    for (auto& item : equipmentList) {
        if (!item) continue;
        // The test also records the id: insert reports false in second when the id was seen
        // before. An empty id is caught first and so never enters the set.
        if (item->instanceId.empty() || !seen.insert(item->instanceId).second) {
            item->instanceId = Guid::NewText();
            // The new id is recorded as well, so a later item holding the same text would be
            // renewed in its turn.
            seen.insert(item->instanceId);
            ++renewed;
        }
    }
    if (renewed > 0) plat::Log::Warning("Gave {} loaded equipment items a new instanceId", renewed);
}

// Null entries go first, so the later steps and the rest of the game meet real objects.
// CheckFloats must precede ClampNegativeCounts: a NaN in bluePrintNum fails value >= 0 and would
// otherwise be reported as a negative count.
void UserData::RepairAfterLoad() {
    std::erase_if(equipmentList, [](const auto& item) { return !item; });
    for (int id : dicShopItemInfos.Keys()) {
        // Find returns a pointer to the stored value, hence the * before the test. The key is
        // removed along with the null, so a later lookup finds no entry instead of an empty
        // pointer.
        if (!*dicShopItemInfos.Find(id)) dicShopItemInfos.Remove(id);
    }
    for (int id : shopCountAndTime.Keys()) {
        if (!*shopCountAndTime.Find(id)) shopCountAndTime.Remove(id);
    }
    RenewMissingInstanceIds();
    CompleteEnumKeys();
    CheckFloats();
    ClampNegativeCounts();
}

void UserData::CheckFloats() {
    // The resume data first: a battle that can not be set up again is given up as a whole.
    std::string unusable;
    // A NaN compares false with the limit and would slip through the second test, so isfinite has
    // to catch it. The limit applies to both directions through fabs.
    if (!std::isfinite(lastBattlePosX) || std::fabs(lastBattlePosX) > MaxBattlePosX)
        unusable = fmt::format("lastBattlePosX is {}", lastBattlePosX);
    // The first problem found is the one reported; once unusable has text, the remaining heroes
    // are skipped. A health of exactly 0 is accepted.
    for (const auto& [id, health] : heroContinueGameHealth)
        if (unusable.empty() && !(std::isfinite(health) && health >= 0))
            unusable = fmt::format("heroContinueGameHealth[{}] is {}", id, health);
    if (!unusable.empty()) {
        // The flag decides the wording alone. The clearing below runs in both cases.
        if (isInBattle)
            plat::Log::Warning(
                "The stored battle can not be resumed ({}); it is dropped and the rest of the "
                "profile kept.",
                unusable);
        else
            plat::Log::Warning("The save holds unusable continue data ({}); it is cleared.", unusable);
        // The three values are reset together, since a position without the matching health
        // values, or the reverse, would resume a battle half restored. One bad health value thus
        // drops those of the other heroes too.
        isInBattle = false;
        lastBattlePosX = 0;
        heroContinueGameHealth.Clear();
    }

    // As an upper bound this excludes no finite float, so a range of 0 to kMax means finite and
    // not negative, and -kMax to kMax means just finite.
    constexpr float kMax = std::numeric_limits<float>::max();
    KeepUsable(lastSpeedUpTime, 0, kMax, 0, "lastSpeedUpTime");
    KeepUsable(exp, 0, kMax, 0, "exp");
    KeepUsable(bluePrintNum, -kMax, kMax, 0, "bluePrintNum");  // a negative one is clamped with the counts
    // An unusable volume falls back to full, so a damaged entry leaves the game audible; a stored
    // 0 is in range and stays muted.
    KeepUsable(musicVolume, 0, 1, 1, "musicVolume");
    KeepUsable(soundVolume, 0, 1, 1, "soundVolume");
    // The entries are bound by reference, so the replacement lands in the map. Negative blueprint
    // counts per part are settled here with the lower bound 0, because ClampNegativeCounts does
    // not visit this map.
    for (auto& [part, count] : bluePrintDic)
        KeepUsable(count, 0, kMax, 0, fmt::format("bluePrintDic[{}]", static_cast<int>(part)));
    // Attribute values may be negative, so this map and the next two are checked for being finite
    // and nothing more.
    for (auto& [type, value] : equipBaseAttrBonusesDic)
        KeepUsable(value, -kMax, kMax, 0, fmt::format("equipBaseAttrBonusesDic[{}]", static_cast<int>(type)));
    for (auto& [type, value] : heroFinalBaseAttrDic)
        KeepUsable(value, -kMax, kMax, 0, fmt::format("heroFinalBaseAttrDic[{}]", static_cast<int>(type)));
    for (auto& [award, value] : equipBuffAward)
        KeepUsable(value, -kMax, kMax, 0, fmt::format("equipBuffAward[{}]", static_cast<int>(award)));
    // The two halves of the tuple are checked separately, so a bad latest value does not cost the
    // start value.
    for (auto& [stat, values] : heroStatsDic) {
        KeepUsable(std::get<0>(values), -kMax, kMax, 0,
                   fmt::format("heroStatsDic[{}] start", static_cast<int>(stat)));
        KeepUsable(std::get<1>(values), -kMax, kMax, 0,
                   fmt::format("heroStatsDic[{}] latest", static_cast<int>(stat)));
    }
    // Beyond the float range the float half is infinite and the integer carries the value; only a
    // float half that is no number at all is remade from the integer.
    for (auto [value, field] : {std::pair<BIorF*, const char*>{&coinNum, "coinNum"}, {&ballNum, "ballNum"}}) {
        // An infinite half passes this test on purpose; isnan is true for NaN alone, unlike a
        // negated isfinite.
        if (!std::isnan(value->f)) continue;
        plat::Log::Warning("The save holds {} with no number as its float half; it is remade from {}.", field,
                           value->bi.ToString());
        *value = BIorF(value->bi);
    }
}

void UserData::ClampNegativeCounts() {
    // Generic over the value type, so the same lambda serves int counts and the float
    // bluePrintNum. It writes through the reference and leaves 0 and above alone.
    auto clamp = [](auto& value, const std::string& field) {
        if (value >= 0) return;
        plat::Log::Warning("The save holds a negative {} ({}); counted as 0.", field, value);
        value = 0;
    };
    // Pointers to the fields let one loop read, report and change them. A new int currency has to
    // be added here to be covered.
    const std::pair<int*, const char*> counts[] = {
        {&gem, "gem"},         {&adGem, "adGem"},     {&ticketSkipAd, "ticketSkipAd"},
        {&rareKey, "rareKey"}, {&epicKey, "epicKey"}, {&heroTokenNum, "heroTokenNum"},
    };
    for (auto [value, field] : counts) clamp(*value, field);
    clamp(bluePrintNum, "bluePrintNum");
    for (auto [value, field] : {std::pair<BIorF*, const char*>{&coinNum, "coinNum"}, {&ballNum, "ballNum"}}) {
        // Either half being negative resets the whole amount: an integer of 5 with a float half of
        // -1 becomes 0. Writing !(f < 0) instead of f >= 0 keeps a NaN from counting as negative.
        if (value->bi.Sign() >= 0 && !(value->f < 0)) continue;
        plat::Log::Warning("The save holds a negative {} ({}); counted as 0.", field, value->ToString());
        *value = BIorF(0);
    }
    // The map key goes into the field name, so the warning tells which item was changed. The entry
    // itself stays, with a count of 0.
    for (auto& [id, count] : DicItem) clamp(count, fmt::format("DicItem[{}]", id));
    for (auto& [type, count] : dicItemCounts)
        clamp(count, fmt::format("dicItemCounts[{}]", static_cast<int>(type)));
}

// Lists what the save holds; a field of UserData without a line here is not stored by this method.
// The quoted name is the key in the save, so a member can be renamed in the code as long as its
// text stays the same.
void UserData::Visit(plat::Archive& ar) {
    ar.Field("DicItem", DicItem);
    ar.Field("diverLevel", diverLevel);
    ar.Field("userId", userId);
    // The constructor argument sets this field; playerLevel further down is stored separately.
    ar.Field("level", level);
    ar.Field("adGem", adGem);
    ar.Field("ticketSkipAd", ticketSkipAd);
    ar.Field("UserActualVisitTimeStamp", UserActualVisitTimeStamp);
    ar.Field("LastActiveTime", LastActiveTime);
    ar.Field("shopCountAndTime", shopCountAndTime);
    ar.Field("shopBulkSaleInfo", shopBulkSaleInfo);
    ar.Field("shopChestOpenedInfo", shopChestOpenedInfo);
    ar.Field("isOpenAmbinence", isOpenAmbinence);
    ar.Field("isOpenSoundEffect", isOpenSoundEffect);
    ar.Field("languageId", languageId);
    ar.Field("workshopGroups", workshopGroups);
    ar.Field("workshopAttributeLevel", workshopAttributeLevel);
    ar.Field("hasLookedCardDetail", hasLookedCardDetail);
    ar.Field("cardSkillSlots", cardSkillSlots);
    ar.Field("lastSpeedUpTime", lastSpeedUpTime);
    ar.Field("GuideInfo", GuideInfo);
    ar.Field("unlockFunctionInfo", unlockFunctionInfo);
    ar.Field("unlockRewardInfo", unlockRewardInfo);
    ar.Field("isBossLevel", isBossLevel);
    ar.Field("CollectedCardSkills", CollectedCardSkills);
    ar.Field("unitUpgradeDic", unitUpgradeDic);
    ar.Field("unitLevelDic", unitLevelDic);
    ar.Field("currentDungeonEventLevel", currentDungeonEventLevel);
    ar.Field("currentDungeonEventTier", currentDungeonEventTier);
    ar.Field("currentDungeonEventHighestLevel", currentDungeonEventHighestLevel);
    ar.Field("currentBossEventLevel", currentBossEventLevel);
    ar.Field("currentBossEventTier", currentBossEventTier);
    ar.Field("currentBossEventHighestLevel", currentBossEventHighestLevel);
    ar.Field("currentBossEventMainLineLevel", currentBossEventMainLineLevel);
    ar.Field("specialLevelAdNumPerDay", specialLevelAdNumPerDay);
    ar.Field("loginDays", loginDays);
    ar.Field("Date", Date);
    ar.Field("lastLoginTime", lastLoginTime);
    ar.Field("totalPlayNum", totalPlayNum);
    ar.Field("lastMainLineBattleTime", lastMainLineBattleTime);
    // Stored as a pair of integer text and float, as coinNum is, so amounts beyond the float range
    // survive a save and a load.
    ar.Field("ballNum", ballNum);
    ar.Field("cardLevelDic", cardLevelDic);
    ar.Field("currentChapter", currentChapter);
    ar.Field("maxChapter", maxChapter);
    ar.Field("currentChapterMaxWave", currentChapterMaxWave);
    ar.Field("currentUnitId", currentUnitId);
    ar.Field("upgradeBuffDic", upgradeBuffDic);
    ar.Field("maxUnlockUpgradeId", maxUnlockUpgradeId);
    // The entries are stored with their type name, which is how a ShopChestInfo comes back as one
    // and keeps its two extra fields.
    ar.Field("dicShopItemInfos", dicShopItemInfos);
    ar.Field("dicItemCounts", dicItemCounts);
    ar.Field("playerLevel", playerLevel);
    ar.Field("gem", gem);
    ar.Field("coinNum", coinNum);
    ar.Field("exp", exp);
    ar.Field("bluePrintNum", bluePrintNum);
    ar.Field("rareKey", rareKey);
    ar.Field("epicKey", epicKey);
    ar.Field("heroTokenNum", heroTokenNum);
    ar.Field("heroCardDic", heroCardDic);
    ar.Field("heroUnlockCardDic", heroUnlockCardDic);
    ar.Field("chapterChestDic", chapterChestDic);
    ar.Field("heroLevelDic", heroLevelDic);
    ar.Field("unlockedHeroDic", unlockedHeroDic);
    ar.Field("skillUnlockDic", skillUnlockDic);
    ar.Field("skillEquipDic", skillEquipDic);
    ar.Field("heroStatsDic", heroStatsDic);
    ar.Field("isUltimateCardUnlock", isUltimateCardUnlock);
    ar.Field("allHeroesBonusesUnlockDic", allHeroesBonusesUnlockDic);
    ar.Field("equipLevelDic", equipLevelDic);
    ar.Field("equipBaseAttrBonusesDic", equipBaseAttrBonusesDic);
    ar.Field("heroFinalBaseAttrDic", heroFinalBaseAttrDic);
    // Items are read as stored; null entries and repeated instance ids are sorted out afterwards
    // in RepairAfterLoad.
    ar.Field("equipmentList", equipmentList);
    ar.Field("dailyShopItemDic", dailyShopItemDic);
    ar.Field("dailyShopItemTimeDic", dailyShopItemTimeDic);
    ar.Field("dailyShopItemBuyDic", dailyShopItemBuyDic);
    ar.Field("oneTimeOfferBuyDic", oneTimeOfferBuyDic);
    // Belongs together with lastBattlePosX and heroContinueGameHealth: CheckFloats resets all
    // three when one of the two others is unusable.
    ar.Field("isInBattle", isInBattle);
    ar.Field("lastBattlePosX", lastBattlePosX);
    ar.Field("quitBattleWave", quitBattleWave);
    ar.Field("playerEntityId", playerEntityId);
    ar.Field("bluePrintDic", bluePrintDic);
    ar.Field("isPlayerRevive", isPlayerRevive);
    ar.Field("isTryHero", isTryHero);
    ar.Field("dailyShopRefreshTime", dailyShopRefreshTime);
    ar.Field("dailyShopItemIds", dailyShopItemIds);
    ar.Field("shopChestGuaranteeTimes", shopChestGuaranteeTimes);
    // May legitimately be stored empty; CompleteEnumKeys adds missing keys to it just when it
    // already holds some.
    ar.Field("functionUnlockDic", functionUnlockDic);
    ar.Field("ultimateCardUnlockDic", ultimateCardUnlockDic);
    ar.Field("heroPermaCardUnlockDic", heroPermaCardUnlockDic);
    ar.Field("heroEquippedPermaCardDic", heroEquippedPermaCardDic);
    ar.Field("equipBuffAward", equipBuffAward);
    ar.Field("userGuideDic", userGuideDic);
    ar.Field("playerFailCount", playerFailCount);
    ar.Field("musicVolume", musicVolume);
    ar.Field("soundVolume", soundVolume);
    ar.Field("hasBoughtSpeedUpForever", hasBoughtSpeedUpForever);
    ar.Field("hasBoughtNoAd", hasBoughtNoAd);
    ar.Field("heroContinueGameHealth", heroContinueGameHealth);
    ar.Field("isSpeedUp", isSpeedUp);
    ar.Field("equips", equips);
    ar.Field("equipSort", equipSort);
    ar.Field("DicSlotEquip", DicSlotEquip);
}

}  // namespace Varnel::Data
