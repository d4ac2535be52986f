#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "GameMain/Scripts/Data/Player/ChestEquip.h"
#include "GameMain/Scripts/Data/Player/EquipInfo.h"
#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "GameMain/Scripts/Data/Player/LevelOurUnitNumData.h"
#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/Data/Player/ProfileServices.h"
#include "GameMain/Scripts/Data/Player/UserData.h"
#include "platform/serial/KeyValueFile.h"

namespace Varnel::Data {

class CardData;
class DailyShopData;
class ShopItemData;

// The profile module: owns the one UserData, loads and saves it, and holds every rule that changes it.
// Only SaveData writes the file; every other operation changes the record in memory.
class DataPlayer : public DataBase {
public:
    static constexpr const char* SaveKey = ProfileSaveFile::Key;
    static constexpr const char* SaveFileName = "userData.sav";
    static constexpr float SaveInterval = 10.0f;

    using BonusMap = Dic<BaseAttrType, float>;
    using EquipGroups = plat::OrderedDictionary<std::pair<int, EquipQuality>,
                                                std::vector<std::shared_ptr<Equipment>>, IdQualityKeyHash>;

    DataPlayer();

    // The profile record; other subsystems read and write its fields directly.
    std::shared_ptr<UserData> userData;
    LevelType LastBattleType = LevelType::MainLine;
    bool isGem = false;
    int currentEpisode = 1;
    Dic<EnumUnit, std::shared_ptr<LevelOurUnitNumData>> LevelOurUnitNumDataDic;
    Dic<FunctionUnlockType, UserGuideType> TypeMapping;
    float saveDownTime = 0;  // seconds of real time until the next automatic save
    Dic<std::string, EnumItemType> str2ItemType;
    WorkshopCategory lastSelectedCategory = WorkshopCategory::Attack;

    std::vector<int>& GuideFinishGroup() { return m_guideFinishGroup; }
    Dic<int, int>& DicGuideLog() { return m_dicGuideLog; }

    // The save file: "userData.sav" in the user data folder unless a test points it elsewhere.
    void SetSavePath(std::filesystem::path path);
    std::filesystem::path SavePath() const;
    void SetServices(std::shared_ptr<ProfileServices> services) { m_services = std::move(services); }
    plat::KeyValueFile::LoadStatus LastLoadStatus() const { return m_lastLoadStatus; }

    // --- Save file ---
    bool SaveData();
    void LoadData();
    // The battle controller's countdown: saves when it runs out.
    void AutoSaveData(float realElapseSeconds);

    // --- Start-up and level entry ---
    void UpdateUserActualVisitTimeStamp();
    void InitLevelOurUnitNumDataDic();
    void InitWorkshop();
    void InitUnitUpgrade();
    void SetGameVolume();
    void AddSpeedUpTime();
    void AddBattleNum() {}
    void OnLoadDataEnd() {}
    void OpenSupplyChest(int, int) {}

    // --- Currencies and counters (none of them saves) ---
    void AddCoin(const BIorF& value, const std::string& itemType, const std::string& itemId,
                 bool isEventFire);
    void AddGem(int value, const std::string& itemType, const std::string& itemId, bool isEventFire);
    void AddBall(const BIorF& value);
    void AddHeroToken(int value, const std::string& itemType, const std::string& itemId, bool isEventFire);
    void AddHeroCard(int heroId, int value, const std::string& changeReason = "", bool isEventFire = false);
    void AddHeroUnlockCard(int heroId, int value, const std::string& itemType, const std::string& itemId,
                           bool isEventFire = false);
    void AddExp(float value, const std::string& changeReason, bool isEventFire);
    void AddBluePrint(float value, BluePrintType bluePrintType, const std::string& itemType,
                      const std::string& itemId, bool isEventFire);
    void AddRareKey(int value, const std::string& changeReason = "", bool isEventFire = false);
    void AddEpicKey(int value, const std::string& changeReason = "", bool isEventFire = false);
    void AddTicketSkipAd(int ticketCount, bool isEventFire);
    void AddDungeonKey(int, const std::string& = "", bool = false) {}
    void AddItem(EnumItemType itemType, int count);
    void AddItem(int id, int num);
    int GetSkipAdTicketCount() const;
    int GetItemCount(EnumItemType itemType) const;
    int GetItemNum(int id) const;

    // --- Rewards ---
    void AddReward(const std::string& itemStr, int shopItemId,
                   std::shared_ptr<std::vector<ChestEquip>> equipIdList);
    void AddReward(EnumItemType itemType, float num, int heroId);
    void AddReward(const ItemInfo& info);
    // The kind's icon as (atlas, sprite name); nothing for the kinds without one.
    std::optional<std::pair<std::string, std::string>> GetSprite(EnumItemType enumItemType) const;
    EnumItemType GetItemType(const std::string& itemStr) const;
    void GetShopItem(int shopItemId);
    void GetRewardItem(const std::string& itemsStr);

    // --- Heroes ---
    void InitPlayerData();
    void UnlockHero(int heroId, HeroUnlockType heroUnlockType);
    std::pair<int, int> GetCurrentHeroUpgradeCost(int unitId) const;  // (token cost, card cost)
    bool CanUpgradeHero(int unitId) const;
    BonusMap CalculateTotalBonusAttributes() const;
    static BonusMap InitHeroBaseAttValue();
    BonusMap GetAllHeroesBoundsBaseAttrValue() const;
    BonusMap GetUltimatesBoundsBaseAttrValue() const;
    BonusMap CalculateEquipmentBonuses() const;
    BonusMap CalculateEquipQualityAttrBonuses() const;
    static BonusMap MergeDictionaries(const std::vector<BonusMap>& maps);
    static BaseAttrType GetBaseAttrType(AllHeroAttrType allHeroAttrType);
    std::optional<Dic<StatsType, float>> GetPlayerStartBuffValue();

    // --- Card-skill collection and slots ---
    void CheckIsHaveNewCardSkill();
    bool UnlockCardSkill(int cardSkillId);
    int UnlockCardSkillNum() const;
    bool IsHaveCanUpgradeCardSkill() const;
    void EquipCardSkill(EnumCard cardSkill);
    void RemoveCardSkill(EnumCard cardSkill);
    void UnlockSkillSlot(int slotIdx);
    bool CheckCardSkillEquipped(EnumCard cardSkill) const;
    int EquippedCardSkillNum() const;
    // The card of an equipped slot, or nothing.
    std::shared_ptr<CardData> GetSkillDataInSlot(int slotIdx) const;
    Dic<EnumCard, std::tuple<float, int>> GetAllCardSkillEffect() const;

    // --- Equipment ---
    void AddEquipment(std::shared_ptr<Equipment> equipment);
    void RemoveEquipment(const Equipment* equipment);
    std::vector<std::shared_ptr<Equipment>>& GetEquipmentList() { return userData->equipmentList; }
    int GetEquipmentCount() const { return static_cast<int>(userData->equipmentList.size()); }
    std::vector<std::shared_ptr<Equipment>> GetEquipmentById(int id) const;
    std::vector<std::shared_ptr<Equipment>> GetEquipmentByIdAndQuality(int id, EquipQuality quality) const;
    EquipGroups GetAllSynthesisableEquipments() const;
    void AddSlotEquip(const Equipment& equipment);
    void UnEquip(const Equipment& equipment);
    bool IsEquipEquipped(const Equipment& equipment) const;
    int GetEquipLevel(const Equipment& equipment) const { return equipment.level; }
    void UpgradeEquipLevel(const Equipment& equipment, int levelAdded);
    void ResetEquipLevel(const Equipment& equipment);
    bool CanUpgradeEquipment(const Equipment& currentEquip) const;
    void InitBluePrintDic();
    void SetHeroBaseAttrValue(BaseAttrType baseAttrType, float value);
    void AddHeroBaseAttrValue(BaseAttrType baseAttrType, float value);
    float GetHeroBaseAttrValue(BaseAttrType baseAttrType) const;
    void SetHeroFinalBaseAttrValue(BaseAttrType baseAttrType, float value);
    // The base-attribute percent of one item at its level and quality.
    float GetEquipBaseAttrPercent(const Equipment& equipment) const;
    // Rewrites the worn items' base-attribute sums (saves, through SetHeroBaseAttrValue).
    void RefreshEquipBaseAttrBonus();
    std::vector<EquipInfo> RandomChestsEquipReward(int chestId, int count);
    EquipInfo RandomOneChestEquipReward(int chestId);
    int RandomRateId(const std::string& rateStr);
    static int RandomEquipId() { return 101; }
    static int RandomEquipId(int, int) { return 101; }

    // --- Shop claims, rewarded ads and the daily shop ---
    std::shared_ptr<ShopItemInfoBase> GetShopItemInfo(int shopItemId);
    ClaimType GetShopItemClaimType(const ShopItemInfoBase& info) const;
    void ClaimShopItem(const ShopItemData& shopItemData, std::function<void()> callback = {});
    void TryCostDiamond(int costCount, const ShopItemData& shopItemData);
    void OnClaimShopItemEnd(const ShopItemData& shopItemData, bool isSuccess);
    // A one-time offer sells what is owned for good (no ads, the speed-up): once paid out it is never sold
    // again (its claim kind is None and the shop no longer shows it).
    bool IsOneTimeOffer(int shopItemId) const;
    bool IsOneTimeOfferBought(int shopItemId) const;
    ClaimType GetDailyShopClaimType(const DailyShopData& dailyShopData) const;
    // The reward string a claim of the offer pays at its drawn amount ("1_2_500" for an Item 1_2 drawn at
    // 500); empty when the offer has no drawn amount.
    std::string GetDailyShopReward(const DailyShopData& dailyShopData) const;
    void ClaimDailyShopItem(const DailyShopData& dailyShopData, const std::string& dailyShopItem);
    void TryCostDiamond(int costCount, const DailyShopData& dailyShopData, const std::string& dailyShopItem);
    void OnClaimShopItemEnd(const DailyShopData& dailyShopData, const std::string& dailyShopItem,
                            bool isSuccess);
    void WatchAd(const std::string& adId, std::function<void(EnumWatchAdType)> successCallback,
                 std::function<void()> failCallback, const std::string& tip = "");
    void DisplayAdNotReadyMessage(bool isReady);
    void ViewAd();
    static bool NoAds() { return false; }
    bool NoForceAds() const;
    static int GetOnceCanUseCount(int totalCount);
    void DecreaseShopChestGuaranteeTimes(int value);

    // --- Function unlocks, tutorial flags and red points ---
    std::tuple<bool, bool> CheckFunctionUnlockedAndShow(FunctionUnlockType f) const;
    void SetFunctionUnlockFormShow(FunctionUnlockType f);
    bool CheckGuideShouldBeShow(GuideStep guideStep) const;
    void FinishGuideStep(UserGuideType guideStep);
    void AddGuideGroupFinish(int groupId);
    bool GuideGroupIsFinish(int groupId) const;
    void GuideLog(int groupId, int guideId);
    int GetGuideLogId(int groupId) const;
    int GetShopItemType(int groupId) const { return GetGuideLogId(groupId); }
    bool CheckRedPoint(RedPointTypeEnum redPoint) const;
    bool IsShowShopRedPoint() const;
    bool IsShowUpgradeRedPoint() const;
    bool IsShowHeroRedPoint() const;
    bool IsShowGearRedPoint() const;

    // --- Attribute upgrades, workshop, research and diver levels ---
    // Buys the next node of the chain; false (nothing changed) when it is not the next one, the row is
    // missing or the coins are short.
    bool UpgradePlayerAttr(int upgradeId);
    void UpgradeWorkshop(int workshopId);
    void UnlockWorkshopGroup(int workshopGroupId);
    Dic<int, std::tuple<float, int>> GetAllWorkshopEffect() const;
    Dic<int, Dic<int, std::tuple<float, int>>> GetUnitUpgradeAttrBounds() const;
    float GetUnitAttrBounds(int id, int level) const;
    void AddDiverLevel();

    static std::string UserGuideTypeName(UserGuideType type);

protected:
    void OnInit() override;
    void OnLoad() override;

private:
    // Equipment of the profile that is `equipment` (same instanceId; the first in list order).
    Equipment* FindOwned(const Equipment& equipment) const;
    static float ClampedAdd(float value, float delta);

    std::vector<int> m_guideFinishGroup;
    Dic<int, int> m_dicGuideLog;
    std::filesystem::path m_savePath;  // empty: the user data folder
    std::unique_ptr<ProfileSaveFile> m_saveFile;
    plat::KeyValueFile::LoadStatus m_lastLoadStatus = plat::KeyValueFile::LoadStatus::Missing;
    std::shared_ptr<ProfileServices> m_services;
};

}  // namespace Varnel::Data
