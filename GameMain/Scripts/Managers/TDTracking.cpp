/*
 * Builds a JSON property table for one game happening per call and hands it to Drop, which
 * overwrites the single kept table, so lastTable shows just the latest one. Events pack their
 * arguments straight in, while the two player snapshots first read the live DataPlayer. The Format
 * helpers turn id-keyed progress into readable entries by looking up titles in the unit, level and
 * workshop data modules. Awake claims the static instance, and both OnDestroy and the destructor
 * release it.
 */
#include "GameMain/Scripts/Managers/TDTracking.h"

#include <fmt/format.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Unit/DataUnit.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

PLAT_REGISTER_COMPONENT(TDTracking);

TDTracking* TDTracking::s_instance = nullptr;

namespace {

// Gives null while the game has no data component, so callers must test the result before reading
// from it.
Varnel::Data::DataPlayer* Player() {
    auto* data = Varnel::GameEntry::Data();
    return data ? data->GetData<Varnel::Data::DataPlayer>() : nullptr;
}

}  // namespace

TDTracking::~TDTracking() {
    // The comparison matters for a duplicate: its destruction must not clear the pointer to the
    // first instance.
    if (s_instance == this) s_instance = nullptr;
}

// The service's keys are settings of the scene object, not built into the code.
void TDTracking::Fields(plat::FieldVisitor& v) {
    v.Field("AppId", AppId);
    v.Field("ServerUrl", ServerUrl);
    v.Field("IsDebug", IsDebug);
    // The base class visits its own fields after these three.
    Component::Fields(v);
}

void TDTracking::Awake() {
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        // Returning here keeps the static pointer on the first instance while the duplicate's
        // object is destroyed.
        return;
    }
    s_instance = this;
}

void TDTracking::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

std::string TDTracking::Time(const plat::DateTime& t) {
    // Every timestamp in the tables takes this form, with a 24-hour clock and no fraction or zone:
    // five past two in the afternoon gives "14:05:00" as its time part.
    return t.Format("yyyy-MM-dd HH:mm:ss");
}

void TDTracking::SetPlayerSuperProperties() {
    auto* player = Player();
    // Without a player or its user data nothing reaches Drop, so lastTable keeps the table of the
    // call before.
    if (!player || !player->userData) return;
    const auto& u = *player->userData;
    PropertyTable t;
    t["user_id"] = u.userId;
    // Taken at the moment of this call, unlike the battle time below, which comes from the saved
    // user data.
    t["start_time"] = Time(plat::DateTime::Now());
    t["MainLine_last_start_time"] = Time(u.lastMainLineBattleTime);
    // Tier and highest level share one text property: tier 2 with level 15 gives "Tier:2,
    // Level:15".
    t["boss_progress"] =
        fmt::format("Tier:{}, Level:{}", u.currentBossEventTier, u.currentBossEventHighestLevel);
    t["dungeon_progress"] =
        fmt::format("Tier:{}, Level:{}", u.currentDungeonEventTier, u.currentDungeonEventHighestLevel);
    // The three sums are stored as text, so a reader of the table must parse them; the coin total
    // comes from the number's bi member, which supplies its own text form.
    t["gold_sum"] = u.coinNum.bi.ToString();
    t["diamond_sum"] = std::to_string(u.gem);
    t["ad_fee_sum"] = std::to_string(u.ticketSkipAd);
    // The unlock dictionary decides which entries are listed, and the level dictionary only fills
    // in their levels.
    t["unit_list"] = FormatUnitResearchData(u.unitUpgradeDic, u.unitLevelDic);
    // These three calls walk the same groups and differ just in the category number, which must
    // match the one in the group data or the text comes out empty.
    t["Work_Shop_at_unlock"] = FormatWorkshopGroupUnlockData(u.workshopGroups, 1);
    t["Work_Shop_hp_unlock"] = FormatWorkshopGroupUnlockData(u.workshopGroups, 2);
    t["Work_Shop_food_unlock"] = FormatWorkshopGroupUnlockData(u.workshopGroups, 3);
    t["tmp_items_detail"] = FormatWorkshopData(u.workshopAttributeLevel);
    // This and the card property below are empty arrays, so both keys are present but hold no
    // entries.
    t["Unlock_Card_Slot_info"] = FormatCardSlotData();
    t["Card_warehouse"] = FormatCardData();
    Drop(std::move(t));
}

void TDTracking::SetPlayerUserProperties() {
    auto* player = Player();
    if (!player || !player->userData) return;
    // The nested braces matter: the JSON library reads a list of pairs that each start with a
    // string as an object, so this is one key with its value, not an array.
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
// The time is not put in the table. A count below 2 marks a first login, so 0 and 1 give true and
// 2 gives false.
void TDTracking::playerLoginEvent(const plat::DateTime&, int loginDays) {
    Drop({{"login_days", loginDays}, {"first_login", loginDays < 2}});
}
void TDTracking::passLevelEvent(const std::vector<Varnel::Data::LevelOurUnitNumData>& LevelOurUnitNumData) {
    std::string text;
    // The bar follows each record, the last one too: two records A and B give "A|B|", and an empty
    // list gives an empty text.
    for (const auto& record : LevelOurUnitNumData) text += record.ToString() + "|";
    Drop({{"our_unit_data", text}});
}
void TDTracking::passLevelOurUnitPowerLevelEvent(
    const Varnel::Data::LevelOurUnitPowerLevelData& levelOurUnitPowerLevelData) {
    Drop({{"our_unit_Power_Level_data", levelOurUnitPowerLevelData.ToString()}});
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
// The unnamed text argument, pass_type in the declaration, does not enter the table.
void TDTracking::BattleStartEvent(int currentEpisode, int currentLevel, const std::string&, bool IsFirst,
                                  float coin_magnification) {
    Drop({{"current_Level_id", currentLevel},
          {"Episode_id", currentEpisode},
          {"is_first", IsFirst},
          {"coin_magnification", coin_magnification}});
}
void TDTracking::roguelike_rewardsEvent(int, int, int, int, int, int, int) {
    // An explicit empty object, since a default-made JSON value would be null. None of the seven
    // arguments is used.
    Drop(PropertyTable::object());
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
    // Tier and boss count are written as text here, while MainLineEndEvent keeps its episode and
    // level count as numbers.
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
// Builds the same keys as BossEndRewardEvent, so the table alone does not tell the two apart.
void TDTracking::DungeonEndRewardEvent(int redBottleNum, int gemNum) {
    Drop({{"red_Bottle_Num", redBottleNum}, {"gem_Num", gemNum}});
}
// The amount is signed and keeps its sign in the text: a change of -50 is stored as "-50".
void TDTracking::playerResourceNumChangeEvent(const std::string& ResourceName, std::int64_t ResourceChangeNum,
                                              const std::string& ResourceChangeReason) {
    Drop({{"Resource_Name", ResourceName},
          {"Resource_Change_Num", std::to_string(ResourceChangeNum)},
          {"Resource_Change_Reason", ResourceChangeReason}});
}
// The step id is stored as text; the unnamed description argument is left out.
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
    // The vector becomes a JSON array of numbers, so the draw order and repeated results are kept.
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
// Shared by the five ad events below. Their tables have the same two keys and carry no event name,
// so only the method called tells a click from a reward.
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

std::string TDTracking::DictionaryToString(const PropertyTable& myDic) {
    std::string text;
    // Text values are taken raw because dump would wrap them in quotes; other values are dumped as
    // JSON. A table with a = "x" and b = 2 gives "Key:a Value:x |Key:b Value:2 |".
    for (const auto& [key, value] : myDic.items())
        text += fmt::format("Key:{} Value:{} |", key,
                            value.is_string() ? value.get<std::string>() : value.dump());
    return text;
}

TDTracking::PropertyTable TDTracking::FormatUnitResearchData(
    const plat::OrderedDictionary<int, plat::OrderedDictionary<int, bool>>& unlockData,
    const plat::OrderedDictionary<int, int>& levelData) {
    auto* units = Varnel::Data::DataBase::GetModule<Varnel::Data::DataUnit>();
    auto* levels = Varnel::Data::DataBase::GetModule<Varnel::Data::DataLevel>();
    // Starts as an array, so a player with no entries yields [] rather than null.
    PropertyTable list = PropertyTable::array();
    for (const auto& [unitId, entries] : unlockData) {
        auto unit = units ? units->GetUnitData(unitId) : nullptr;
        // The flag is not consulted, so locked entries are listed too. For unit 7 with entries 71
        // and 72 and a level of 3 stored for 71 alone, the list gets two tables, with levels 3 and
        // 0.
        for (const auto& [researchId, unlocked] : entries) {
            auto research = levels ? levels->GetResearchData(researchId) : nullptr;
            int level = 0;
            levelData.TryGetValue(researchId, level);
            // A missing module or row leaves the name empty but keeps the entry, so the list's
            // length depends on the unlock data alone.
            list.push_back({{"unit_Name", unit ? unit->Name() : std::string()},
                            {"attribute_name", research ? research->Title() : std::string()},
                            {"attribute_level", level}});
        }
    }
    return list;
}

std::string TDTracking::FormatWorkshopGroupUnlockData(
    const plat::OrderedDictionary<int, bool>& workshopGroupData, int workshopCategory) {
    auto* workshop = Varnel::Data::DataBase::GetModule<Varnel::Data::DataWorkshop>();
    std::string text;
    for (const auto& [groupId, unlocked] : workshopGroupData) {
        auto group = workshop ? workshop->GetWorkshopGroupData(groupId) : nullptr;
        // The null test must come first, as the category is read through the group. A group with
        // no data row is left out, unlike in the two list builders, which keep such entries.
        if (!group || group->WorkshopCategory() != workshopCategory) continue;
        // Nothing parts the groups: A unlocked and B locked give "A is Unlock:TrueB is
        // Unlock:False".
        text += fmt::format("{} is Unlock:{}", group->Title(), unlocked ? "True" : "False");
    }
    return text;
}

TDTracking::PropertyTable TDTracking::FormatWorkshopData(
    const plat::OrderedDictionary<int, int>& workshopData) {
    auto* workshop = Varnel::Data::DataBase::GetModule<Varnel::Data::DataWorkshop>();
    PropertyTable list = PropertyTable::array();
    for (const auto& [id, level] : workshopData) {
        auto row = workshop ? workshop->GetWorkshopData(id) : nullptr;
        // The category is asked of the module by id, not of the row, so it is looked up even when
        // the row is missing; only a missing module gives the fixed 0.
        list.push_back({{"attribute_name", row ? row->Title() : std::string()},
                        {"attribute_level", level},
                        {"attribute_type", workshop ? workshop->GetWorkshopDataCategory(id) : 0}});
    }
    return list;
}
