#include "GameMain/Scripts/Managers/TDTracking.h"

#include <fmt/format.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/engine/GameObject.h"

PLAT_REGISTER_COMPONENT(TDTracking);

TDTracking* TDTracking::s_instance = nullptr;

namespace {

Varnel::Data::DataPlayer* Player() {
    auto* data = Varnel::GameEntry::Data();
    return data ? data->GetData<Varnel::Data::DataPlayer>() : nullptr;
}

}  // namespace

// Settings of the build, never read: the service is not part of this game.
TDTracking::TDTracking() : AppId("00000000000000000000000000000000"), ServerUrl("https://tracking.invalid") {}

TDTracking::~TDTracking() {
    if (s_instance == this) s_instance = nullptr;
}

void TDTracking::Awake() {
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void TDTracking::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

std::string TDTracking::Time(const plat::DateTime& t) {
    return t.Format("yyyy-MM-dd HH:mm:ss");
}

void TDTracking::SetPlayerSuperProperties() {
    auto* player = Player();
    if (!player || !player->userData) return;
    const auto& u = *player->userData;
    PropertyTable t;
    t["user_id"] = u.userId;
    t["start_time"] = Time(plat::DateTime::Now());
    t["MainLine_last_start_time"] = Time(u.lastMainLineBattleTime);
    t["boss_progress"] =
        fmt::format("Tier:{}, Level:{}", u.currentBossEventTier, u.currentBossEventHighestLevel);
    t["dungeon_progress"] =
        fmt::format("Tier:{}, Level:{}", u.currentDungeonEventTier, u.currentDungeonEventHighestLevel);
    t["gold_sum"] = u.coinNum.bi.ToString();
    t["diamond_sum"] = std::to_string(u.gem);
    t["ad_fee_sum"] = std::to_string(u.ticketSkipAd);
    t["Unlock_Card_Slot_info"] = PropertyTable::array();
    t["Card_warehouse"] = PropertyTable::array();
    Drop(std::move(t));
}

void TDTracking::SetPlayerUserProperties() {
    auto* player = Player();
    if (!player || !player->userData) return;
    Drop({{"total_play_num", player->userData->totalPlayNum}});
}

void TDTracking::GameStart(const plat::DateTime& time) {
    Drop({{"game_start_time", Time(time)}});
}
void TDTracking::GameStartLoad(const plat::DateTime& time) {
    Drop({{"game_start_Load_time", Time(time)}});
}
void TDTracking::GameFinishLoad(const plat::DateTime& time) {
    Drop({{"game_finish_Load_time", Time(time)}});
}
void TDTracking::PlayerRegistEvent(const plat::DateTime& time) {
    Drop({{"regist_time", Time(time)}});
}
void TDTracking::playerLoginEvent(const plat::DateTime&, int loginDays) {
    Drop({{"login_days", loginDays}, {"first_login", loginDays < 2}});
}
void TDTracking::funtionUnlockEvent(const std::string& functionName) {
    Drop({{"unlock_funtion_name", functionName}});
}
void TDTracking::ChangeSettingEvent(const std::string& settingName, const std::string& value) {
    Drop({{"setting_name", settingName}, {"setting_value", value}});
}
void TDTracking::ShopItemRefreshEvent(const std::string& itemName) {
    Drop({{"item_name", itemName}});
}
void TDTracking::BattleStartEvent(int currentEpisode, int currentLevel, const std::string&, bool IsFirst,
                                  float coin_magnification) {
    Drop({{"current_Level_id", currentLevel},
          {"Episode_id", currentEpisode},
          {"is_first", IsFirst},
          {"coin_magnification", coin_magnification}});
}
void TDTracking::MainLineEndEvent(const plat::DateTime& startTime, const plat::DateTime& endTime,
                                  int startEpisode, int passLevelNum, bool isWin) {
    Drop({{"mainLine_start_time", Time(startTime)},
          {"mainLine_end_time", Time(endTime)},
          {"start_Episode", startEpisode},
          {"consumption_time", (endTime - startTime).ToString()},
          {"pass_Level_Num", passLevelNum},
          {"is_win", isWin}});
}
void TDTracking::MainLineEndRewardEvent(const std::string& coinNum) {
    Drop({{"coin_Num", coinNum}});
}
void TDTracking::BossEndEvent(const plat::DateTime& startTime, const plat::DateTime& endTime, int Tier,
                              int passBossNum, bool isWin) {
    Drop({{"boss_start_time", Time(startTime)},
          {"boss_end_time", Time(endTime)},
          {"tier", std::to_string(Tier)},
          {"consumption_time", (endTime - startTime).ToString()},
          {"pass_Boss_Num", std::to_string(passBossNum)},
          {"is_win", isWin}});
}
void TDTracking::BossEndRewardEvent(int redBottleNum, int gemNum) {
    Drop({{"red_Bottle_Num", redBottleNum}, {"gem_Num", gemNum}});
}
void TDTracking::DungeonEndEvent(const plat::DateTime& startTime, const plat::DateTime& endTime, int Tier,
                                 int passLevelNum, bool isWin) {
    Drop({{"Dungeon_start_time", Time(startTime)},
          {"Dungeon_end_time", Time(endTime)},
          {"consumption_time", (endTime - startTime).ToString()},
          {"tier", std::to_string(Tier)},
          {"pass_level_Num", std::to_string(passLevelNum)},
          {"is_win", isWin}});
}
void TDTracking::DungeonEndRewardEvent(int redBottleNum, int gemNum) {
    Drop({{"red_Bottle_Num", redBottleNum}, {"gem_Num", gemNum}});
}
void TDTracking::playerResourceNumChangeEvent(const std::string& ResourceName, std::int64_t ResourceChangeNum,
                                              const std::string& ResourceChangeReason) {
    Drop({{"Resource_Name", ResourceName},
          {"Resource_Change_Num", std::to_string(ResourceChangeNum)},
          {"Resource_Change_Reason", ResourceChangeReason}});
}
void TDTracking::BeginnerGuidanceEvent(int guide_Step_id, const std::string& guideStepName,
                                       const std::string&) {
    Drop({{"guide_Step_id", std::to_string(guide_Step_id)}, {"guide_Step_Name", guideStepName}});
}
void TDTracking::OpenLabelPageEvent(const std::string& labelPageName) {
    Drop({{"label_page_name", labelPageName}});
}
void TDTracking::WorkShopUpgradeEvent(const std::string& attributeName, int level) {
    Drop({{"attribute_Name", attributeName}, {"attribute_level", std::to_string(level)}});
}
void TDTracking::ResearchUpgradeEvent(const std::string& unitName, const std::string& attributename,
                                      int level) {
    Drop({{"unit_Name", unitName},
          {"attribute_name", attributename},
          {"attribute_level", std::to_string(level)}});
}
void TDTracking::CardSummonEvent(const std::string& lottery_type, const std::vector<int>& lottery_result,
                                 int lottery_diamonds_consume) {
    Drop({{"lottery_type", lottery_type},
          {"lottery_result", lottery_result},
          {"lottery_diamonds_consume", lottery_diamonds_consume}});
}
void TDTracking::UnlockCardSlotEvent(int CardSlotNum) {
    Drop({{"Card_Slot_Num", std::to_string(CardSlotNum)}});
}
void TDTracking::CardUpgradeEvent(const std::string& CardName, int level) {
    Drop({{"Card_Name", CardName}, {"Card_Level", std::to_string(level)}});
}
void TDTracking::AdTable(const std::string& AdName, int AdId) {
    Drop({{"Ad_Name", AdName}, {"Ad_Id", std::to_string(AdId)}});
}
void TDTracking::AdClickEvent(const std::string& AdName, int AdId) {
    AdTable(AdName, AdId);
}
void TDTracking::AdSuccessEvent(const std::string& AdName, int AdId) {
    AdTable(AdName, AdId);
}
void TDTracking::AdFailEvent(const std::string& AdName, int AdId) {
    AdTable(AdName, AdId);
}
void TDTracking::AdRewardEvent(const std::string& AdName, int AdId) {
    AdTable(AdName, AdId);
}
void TDTracking::AdSkipTicketEvent(const std::string& AdName, int AdId) {
    AdTable(AdName, AdId);
}
