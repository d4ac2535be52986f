#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GameMain/Scripts/Data/Player/BulkSaleItem.h"
#include "GameMain/Scripts/Data/Player/CardSkillSlot.h"
#include "GameMain/Scripts/Data/Player/Equip.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Data/Player/ProfileCodecs.h"
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"
#include "GameMain/Scripts/Data/Player/ShopItemInfoBase.h"
#include "GameMain/Scripts/Data/Player/SuppliesChest.h"
#include "GameMain/Scripts/Data/Player/ViewAdFree.h"
#include "GameMain/Scripts/Definition/EnumFunction.h"
#include "GameMain/Scripts/Definition/EnumItemType.h"
#include "GameMain/Scripts/Definition/EnumShop.h"
#include "GameMain/Scripts/Definition/EnumUnit.h"
#include "GameMain/Scripts/Definition/FunctionUnlockType.h"
#include "GameMain/Scripts/Definition/GuideStep.h"
#include "GameMain/Scripts/Definition/UserGuideType.h"
#include "GameMain/Scripts/Definition/WorkshopCategory.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

template <class K, class V>
using Dic = plat::OrderedDictionary<K, V>;

// The player's whole profile, saved whole under "userData". A plain record: the rules that change it are
// the profile module's. Field names are those of the save file; dictionaries keep their insertion order.
class UserData {
public:
    Dic<int, int> DicItem;
    int diverLevel = 0;
    std::string userId;
    int level = 1;
    int adGem = 2;
    int ticketSkipAd = 0;
    std::vector<std::int64_t> UserActualVisitTimeStamp;
    std::int64_t LastActiveTime = 0;
    Dic<EnumShop, std::shared_ptr<ViewAdFree>> shopCountAndTime;
    plat::OrderedDictionary<plat::DateTime, std::vector<std::shared_ptr<BulkSaleItem>>, DateTimeKeyHash>
        shopBulkSaleInfo;
    Dic<int, std::shared_ptr<SuppliesChest>> shopChestOpenedInfo;
    bool isOpenAmbinence = true;
    bool isOpenSoundEffect = true;
    int languageId = 1;
    Dic<int, bool> workshopGroups;
    Dic<int, int> workshopAttributeLevel;
    Dic<int, bool> hasLookedCardDetail;
    std::vector<CardSkillSlot> cardSkillSlots;
    float lastSpeedUpTime = 0;
    Dic<GuideStep, bool> GuideInfo;
    Dic<EnumFunction, bool> unlockFunctionInfo;
    Dic<EnumFunction, bool> unlockRewardInfo;
    bool isBossLevel = false;
    Dic<int, std::tuple<bool, int, int>> CollectedCardSkills;  // card id -> (isNew, level, count)
    Dic<int, Dic<int, bool>> unitUpgradeDic;
    Dic<int, int> unitLevelDic;
    int currentDungeonEventLevel = 1;
    int currentDungeonEventTier = 1;
    int currentDungeonEventHighestLevel = 1;
    int currentBossEventLevel = 1;
    int currentBossEventTier = 1;
    int currentBossEventHighestLevel = 1;
    int currentBossEventMainLineLevel = 1;
    int specialLevelAdNumPerDay = 1;
    int loginDays = 0;
    plat::DateTime Date;
    plat::DateTime lastLoginTime;
    int totalPlayNum = 0;
    plat::DateTime lastMainLineBattleTime;
    BIorF ballNum;
    Dic<int, int> cardLevelDic;
    int currentChapter = 1;
    int maxChapter = 1;
    int currentChapterMaxWave = 1;
    int currentUnitId = 1;
    Dic<EnumEffectType, std::int64_t> upgradeBuffDic;
    int maxUnlockUpgradeId = 0;
    Dic<int, std::shared_ptr<ShopItemInfoBase>> dicShopItemInfos;
    Dic<EnumItemType, int> dicItemCounts;
    int playerLevel = 1;
    int gem = 0;
    BIorF coinNum;
    float exp = 0;
    float bluePrintNum = 0;
    int rareKey = 0;
    int epicKey = 0;
    int heroTokenNum = 0;
    Dic<int, int> heroCardDic;
    Dic<int, int> heroUnlockCardDic;
    Dic<std::string, bool> chapterChestDic;
    Dic<int, int> heroLevelDic;
    Dic<int, bool> unlockedHeroDic;
    Dic<int, bool> skillUnlockDic;
    Dic<int, bool> skillEquipDic;
    Dic<StatsType, std::tuple<float, float>> heroStatsDic;  // (start, latest)
    bool isUltimateCardUnlock = false;
    Dic<int, Dic<AllHeroAttrType, bool>> allHeroesBonusesUnlockDic;
    Dic<int, std::tuple<int, EquipQuality>> equipLevelDic;
    Dic<BaseAttrType, float> equipBaseAttrBonusesDic;
    Dic<BaseAttrType, float> heroFinalBaseAttrDic;
    std::vector<std::shared_ptr<Equipment>> equipmentList;
    Dic<int, int> dailyShopItemDic;
    Dic<int, plat::DateTime> dailyShopItemTimeDic;
    Dic<int, bool> dailyShopItemBuyDic;
    Dic<int, bool> oneTimeOfferBuyDic;
    bool isInBattle = false;
    float lastBattlePosX = 0;
    int quitBattleWave = 1;
    int playerEntityId = 1;
    Dic<BluePrintType, float> bluePrintDic;
    bool isPlayerRevive = false;
    bool isTryHero = false;
    plat::DateTime dailyShopRefreshTime;
    std::vector<int> dailyShopItemIds;
    int shopChestGuaranteeTimes = 0;
    Dic<FunctionUnlockType, std::tuple<bool, bool>> functionUnlockDic;  // (unlocked, shown)
    Dic<int, int> ultimateCardUnlockDic;
    Dic<int, Dic<int, bool>> heroPermaCardUnlockDic;
    Dic<int, int> heroEquippedPermaCardDic;
    Dic<EquipBuffAward, float> equipBuffAward;
    Dic<UserGuideType, bool> userGuideDic;
    int playerFailCount = 0;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    bool hasBoughtSpeedUpForever = false;
    bool hasBoughtNoAd = false;
    Dic<int, float> heroContinueGameHealth;
    bool isSpeedUp = false;
    std::optional<std::vector<Equip>> equips;  // no list by default
    int equipSort = 0;
    std::optional<Dic<int, int>> DicSlotEquip;  // no dictionary by default

    // The default profile at `level`; the loader builds UserData() = UserData(1) and fills stored fields.
    explicit UserData(int level);
    UserData() : UserData(1) {}

    void InitEquipData();

    // Completes the maps keyed by enumerations with members added since the profile was saved.
    void CompleteEnumKeys();
    // Items loaded without an instanceId (or sharing one) each get a new one, so they can be told apart.
    void RenewMissingInstanceIds();
    // Counts of currencies and items can not be negative: a save that says so is counted as 0, with a
    // warning naming the field.
    void ClampNegativeCounts();
    // A float of the save that is not finite or lies outside its range goes back to its default, with a
    // warning naming the field. A stored battle that can not be resumed from its position and health is
    // dropped, saying why; the rest of the profile stays.
    void CheckFloats();
    // After a load: drops null entries a damaged file may hold, then the four repairs above.
    void RepairAfterLoad();

    // Far beyond any battle's travel (each level won moves the battlefield by 10), well inside the range
    // where positions stay exact enough to fight on.
    static constexpr float MaxBattlePosX = 1e6f;

    void Visit(plat::Archive& ar);
};

}  // namespace Varnel::Data
