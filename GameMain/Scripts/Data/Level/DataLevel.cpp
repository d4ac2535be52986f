/*
 * Loads five tables, indexes each into records by id, and computes the dungeon and boss rewards
 * from them. Control runs from OnPreload, which requests the tables, to OnLoad, which builds the
 * dictionaries the getters read, to OnUnload, which releases everything. The static reward methods
 * of the event records are defined here because they fetch the DataLevel module to find their row.
 */
#include "GameMain/Scripts/Data/Level/DataLevel.h"

#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

plat::TypeRegistration<DataLevel, ::Data> s_registration("Varnel.Data.DataLevel");

// Looked up again on each call, so no pointer to the module is kept; the reward methods check the
// result for null.
DataLevel* Levels() {
    return DataBase::GetModule<DataLevel>();
}

}  // namespace

// The same five tables appear in OnLoad and OnUnload, so a table added here needs its step in
// both.
void DataLevel::OnPreload() {
    LoadDataTable("Level");
    LoadDataTable("DungeonEvent");
    LoadDataTable("BossEvent");
    LoadDataTable("Episode");
    LoadDataTable("Research");
}

void DataLevel::OnLoad() {
    drLevel = IndexTable<DRLevel>(dicLevelData, "Can not get data table Level");
    // "DungeonI" is the text the log readers know for this table; kept.
    drDungeonEvent = IndexTable<DRDungeonEvent>(dicDungeonEventData, "Can not get data table DungeonI");
    drBossEvent = IndexTable<DRBossEvent>(dicBossEventData, "Can not get data table BossEvent");
    drEpisode = IndexTable<DREpisode>(dicEpisodeData, "Can not get data table Episode");
    drResearch = IndexTable<DRResearch>(dicResearchData, "Can not get data table Research");
    // Must follow the Research index, because it reads the records just built. Clearing first
    // makes a repeated load start from an empty map.
    dicLevelToResearch.Clear();
    for (const auto& [id, research] : dicResearchData) dicLevelToResearch.Add(id, research->UnitId());
}

// The five tables are this module's: left loaded, the next preload could not create them again.
void DataLevel::OnUnload() {
    DestroyDataTable<DRLevel>();
    DestroyDataTable<DRDungeonEvent>();
    DestroyDataTable<DRBossEvent>();
    DestroyDataTable<DREpisode>();
    DestroyDataTable<DRResearch>();
    // The handles and records go too: each record shares ownership of its row, so a dictionary
    // left filled would keep the rows alive after their table is destroyed.
    drLevel = nullptr;
    drDungeonEvent = nullptr;
    drBossEvent = nullptr;
    drEpisode = nullptr;
    drResearch = nullptr;
    dicLevelData.Clear();
    dicDungeonEventData.Clear();
    dicBossEventData.Clear();
    dicEpisodeData.Clear();
    dicResearchData.Clear();
    dicLevelToResearch.Clear();
}

// Maps each Level row id to that row's EXP, in the order of the level records. The result is empty
// while nothing is loaded.
plat::OrderedDictionary<int, int> DataLevel::GetPlayerLevelExpDic() const {
    plat::OrderedDictionary<int, int> exp;
    for (const auto& [id, level] : dicLevelData) exp.Add(id, level->EXP());
    return exp;
}

// Subtracting 1 before the remainder and adding it back keeps 10 as 10 instead of 0: 20 gives 19 %
// 10 + 1 = 10. Id 0 gives -1 + 1 = 0 and is looked up as 0.
std::shared_ptr<LevelEpisodeData> DataLevel::GetEpisodeData(int id) const {
    // C# remainder: it takes the sign of the dividend, as C++'s does.
    return FindRecord(dicEpisodeData, (id - 1) % 10 + 1);
}

// Power researches raise Attack and Health researches raise MaxHealth. The map is built on the
// first call and shared by reference afterwards.
const plat::OrderedDictionary<EnumResearch, EnumEffectType>& DataLevel::Research2EffectType() {
    static const plat::OrderedDictionary<EnumResearch, EnumEffectType> map = {
        {EnumResearch::WarriorPower, EnumEffectType::Attack},
        {EnumResearch::WarriorHealth, EnumEffectType::MaxHealth},
        {EnumResearch::ArcherPower, EnumEffectType::Attack},
        {EnumResearch::ArcherHealth, EnumEffectType::MaxHealth},
        {EnumResearch::BladePower, EnumEffectType::Attack},
        {EnumResearch::BladeHealth, EnumEffectType::MaxHealth},
        {EnumResearch::WizardPower, EnumEffectType::Attack},
        {EnumResearch::WizardHealth, EnumEffectType::MaxHealth},
        {EnumResearch::HealerPower, EnumEffectType::Attack},
        {EnumResearch::HealerHealth, EnumEffectType::MaxHealth},
    };
    return map;
}

int DungeonEventData::DungeonRewardRedBottle(int dungeonLevel, int tier) {
    auto* levels = Levels();
    auto row = levels ? levels->GetDungeonEventData(dungeonLevel) : nullptr;
    // One check covers both a missing module and an unknown level, so the two cases log the same
    // message and return 0.
    if (!row) {
        plat::Console::LogError("DungeonRewardRedBottle: no dungeon level {}.", dungeonLevel);
        return 0;
    }
    // A row with Potion 20 at tier 3 gives 60; tier 0 gives 0.
    return tier * row->Potion();
}

int DungeonEventData::DungeonRewardGem(int dungeonLevel, int tier) {
    auto* levels = Levels();
    auto row = levels ? levels->GetDungeonEventData(dungeonLevel) : nullptr;
    if (!row) {
        plat::Console::LogError("DungeonRewardGem: no dungeon level {}.", dungeonLevel);
        return 0;
    }
    return tier * row->Gem();
}

// Works like the dungeon reward but reads the BossEvent records, so the same level number can give
// another amount.
int BossEventData::BossRewardRedBottle(int bossLevel, int tier) {
    auto* levels = Levels();
    auto row = levels ? levels->GetBossEventData(bossLevel) : nullptr;
    if (!row) {
        plat::Console::LogError("BossRewardRedBottle: no boss level {}.", bossLevel);
        return 0;
    }
    return tier * row->Potion();
}

int BossEventData::BossRewardGem(int bossLevel, int tier) {
    auto* levels = Levels();
    auto row = levels ? levels->GetBossEventData(bossLevel) : nullptr;
    if (!row) {
        plat::Console::LogError("BossRewardGem: no boss level {}.", bossLevel);
        return 0;
    }
    return tier * row->Gem();
}

}  // namespace Varnel::Data
