#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/LevelOurUnitNumData.h"
#include "GameMain/Scripts/Data/Player/LevelOurUnitPowerLevelData.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Component.h"

// Event-property tracking prepared for a tracking service: each method builds its event's property
// table and drops it - nothing is sent, stored or logged. The service's application id and collector
// address are settings of the scene object (nothing reads them). Nothing calls it. A scene singleton.
class TDTracking : public plat::Component {
    PLAT_COMPONENT("TDTracking")

public:
    using PropertyTable = nlohmann::ordered_json;

    ~TDTracking() override;
    static TDTracking* instance() { return s_instance; }

    std::string AppId;
    std::string ServerUrl;
    bool IsDebug = false;

    void SetPlayerSuperProperties();
    void SetPlayerUserProperties();
    void GameStart(const plat::DateTime& time);
    void GameStartLoad(const plat::DateTime& time);
    void GameFinishLoad(const plat::DateTime& time);
    void PlayerRegistEvent(const plat::DateTime& time);
    void playerLoginEvent(const plat::DateTime& time, int loginDays);
    void passLevelEvent(const std::vector<Varnel::Data::LevelOurUnitNumData>& LevelOurUnitNumData);
    void passLevelOurUnitPowerLevelEvent(
        const Varnel::Data::LevelOurUnitPowerLevelData& levelOurUnitPowerLevelData);
    void funtionUnlockEvent(const std::string& functionName);
    void ChangeSettingEvent(const std::string& settingName, const std::string& value);
    void ShopItemRefreshEvent(const std::string& itemName);
    void BattleStartEvent(int currentEpisode, int currentLevel, const std::string& pass_type, bool IsFirst,
                          float coin_magnification);
    void roguelike_rewardsEvent(int currentEpisode, int currentLevel, int enemy_unit_limit, int residue_food,
                                int residue_unit_sum, int ad_food_sum, int ad_time);
    void MainLineEndEvent(const plat::DateTime& startTime, const plat::DateTime& endTime, int startEpisode,
                          int passLevelNum, bool isWin);
    void MainLineEndRewardEvent(const std::string& coinNum);
    void BossEndEvent(const plat::DateTime& startTime, const plat::DateTime& endTime, int Tier,
                      int passBossNum, bool isWin);
    void BossEndRewardEvent(int redBottleNum, int gemNum);
    void DungeonEndEvent(const plat::DateTime& startTime, const plat::DateTime& endTime, int Tier,
                         int passLevelNum, bool isWin);
    void DungeonEndRewardEvent(int redBottleNum, int gemNum);
    void playerResourceNumChangeEvent(const std::string& ResourceName, std::int64_t ResourceChangeNum,
                                      const std::string& ResourceChangeReason);
    void BeginnerGuidanceEvent(int guide_Step_id, const std::string& guideStepName,
                               const std::string& guide_Step_describe);
    void OpenLabelPageEvent(const std::string& labelPageName);
    void WorkShopUpgradeEvent(const std::string& attributeName, int level);
    void ResearchUpgradeEvent(const std::string& unitName, const std::string& attributename, int level);
    void CardSummonEvent(const std::string& lottery_type, const std::vector<int>& lottery_result,
                         int lottery_diamonds_consume);
    void UnlockCardSlotEvent(int CardSlotNum);
    void CardUpgradeEvent(const std::string& CardName, int level);
    void AdClickEvent(const std::string& AdName, int AdId);
    void AdSuccessEvent(const std::string& AdName, int AdId);
    void AdFailEvent(const std::string& AdName, int AdId);
    void AdRewardEvent(const std::string& AdName, int AdId);
    void AdSkipTicketEvent(const std::string& AdName, int AdId);

    // "Key:{0} Value:{1} |" for every entry, in the table's order.
    static std::string DictionaryToString(const PropertyTable& myDic);
    // One table per (unit, research entry) of `unlockData`, with the entry's level in `levelData`.
    static PropertyTable FormatUnitResearchData(
        const plat::OrderedDictionary<int, plat::OrderedDictionary<int, bool>>& unlockData,
        const plat::OrderedDictionary<int, int>& levelData);
    // "{title} is Unlock:{flag}" for every group of that category, joined without separator.
    static std::string FormatWorkshopGroupUnlockData(
        const plat::OrderedDictionary<int, bool>& workshopGroupData, int workshopCategory);
    // One table per workshop attribute with its level and category.
    static PropertyTable FormatWorkshopData(const plat::OrderedDictionary<int, int>& workshopData);
    static PropertyTable FormatCardSlotData() { return PropertyTable::array(); }
    static PropertyTable FormatCardData() { return PropertyTable::array(); }

    // The table of the last call (tests): built, then dropped by the method.
    const PropertyTable& lastTable() const { return m_last; }

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Drop(PropertyTable table) { m_last = std::move(table); }
    static std::string Time(const plat::DateTime& t);
    void AdTable(const std::string& AdName, int AdId);

    static TDTracking* s_instance;
    PropertyTable m_last;
};
