/*
 * Owns five tables and offers lookups by id over the records made from them. The dictionaries are
 * filled in OnLoad and cleared in OnUnload, so a getter finds nothing outside that span. Records
 * are handed out as shared pointers, and a caller that keeps one still holds it after the module
 * has dropped its own.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Level/BossEventData.h"
#include "GameMain/Scripts/Data/Level/DungeonEventData.h"
#include "GameMain/Scripts/Data/Level/LevelData.h"
#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "GameMain/Scripts/Data/Level/LevelEpisodeData.h"
#include "GameMain/Scripts/Data/Level/ResearchData.h"

namespace Varnel::Data {

// Player levels, dungeon and boss events, episodes and researches.
class DataLevel : public DataBase {
public:
    std::shared_ptr<LevelData> GetLevelData(int id) const { return FindRecord(dicLevelData, id); }
    std::vector<std::shared_ptr<LevelData>> GetAllLevelData() const { return dicLevelData.Values(); }
    // A new dictionary on every call.
    plat::OrderedDictionary<int, int> GetPlayerLevelExpDic() const;
    // The static reward methods call this and take null to mean an unknown dungeon level.
    std::shared_ptr<DungeonEventData> GetDungeonEventData(int id) const {
        return FindRecord(dicDungeonEventData, id);
    }
    std::shared_ptr<BossEventData> GetBossEventData(int id) const { return FindRecord(dicBossEventData, id); }
    // Ids past 10 repeat the ten episodes (11 gives 1).
    std::shared_ptr<LevelEpisodeData> GetEpisodeData(int id) const;
    std::shared_ptr<ResearchData> GetResearchData(int id) const { return FindRecord(dicResearchData, id); }
    std::vector<std::shared_ptr<ResearchData>> GetAllResearchData() const { return dicResearchData.Values(); }

    // Static and independent of the tables, so it works before anything is loaded.
    static const plat::OrderedDictionary<EnumResearch, EnumEffectType>& Research2EffectType();

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    // Each handle is paired with the dictionary indexed from its table, and the two are set and
    // reset together.
    DataTableRef<DRLevel> drLevel;
    RecordDic<LevelData> dicLevelData;
    DataTableRef<DRDungeonEvent> drDungeonEvent;
    RecordDic<DungeonEventData> dicDungeonEventData;
    DataTableRef<DRBossEvent> drBossEvent;
    RecordDic<BossEventData> dicBossEventData;
    DataTableRef<DREpisode> drEpisode;
    RecordDic<LevelEpisodeData> dicEpisodeData;
    DataTableRef<DRResearch> drResearch;
    RecordDic<ResearchData> dicResearchData;
    // Keyed by research id, with the unit id as value. It is derived from dicResearchData and must
    // be rebuilt whenever that changes.
    plat::OrderedDictionary<int, int> dicLevelToResearch;
};

}  // namespace Varnel::Data
