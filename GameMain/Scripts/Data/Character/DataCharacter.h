#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Data/Character/CharactorLvData.h"
#include "GameMain/Scripts/Data/Character/MonsterData.h"
#include "GameMain/Scripts/Data/DataBase.h"

namespace Varnel::Data {

// The heroes, their level steps and the monsters; the hero's base attributes at a level and the parsed
// list cells of heroes and monsters.
class DataCharacter : public DataBase {
public:
    std::shared_ptr<CharacterData> GetCharacterData(int id) const { return FindRecord(characterDataDic, id); }
    std::vector<int> GetCharacterCards(int id) const;
    std::vector<int> GetAllHeroesIds() const { return characterDataDic.Keys(); }
    std::shared_ptr<CharactorLvData> GetCharacterLvData(int id) const {
        return FindRecord(characterLvDataDic, id);
    }
    int GetHeroMaxLevel() const { return static_cast<int>(characterLvDataDic.Count()); }
    void GetHeroBaseAttr(int unitId, float& atk, float& def, float& hp, int setLevel = -1) const;
    std::shared_ptr<MonsterData> GetMonsterData(int id) const { return FindRecord(monsterDataDic, id); }
    // Null when the monster is unknown or no buff pair could be read.
    std::unique_ptr<std::vector<std::pair<int, int>>> GetMonsterBuff(int id) const;
    // The skill ids then the talent ids; null for an unknown hero.
    std::unique_ptr<std::vector<int>> ParseCharacterSkillData(int unitId) const;
    plat::OrderedDictionary<int, int> GetPermaCardCostData(int unitId) const;
    plat::OrderedDictionary<int, int> GetAllHeroesCostData(int unitId) const;
    plat::OrderedDictionary<int, int> GetSelfAttrCostData(int unitId) const;
    EnumSound GetHeroAtkSfx(int unitId) const;
    EnumSound GetHeroHitSfx(int unitId) const;
    EnumSound GetMonsterAtkSfx(int unitId) const;
    EnumSound GetMonsterHitSfx(int unitId) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRCharactor> drCharacter;
    DataTableRef<DRCharactorLv> drCharacterLv;
    DataTableRef<DRMonster> drMonster;
    RecordDic<CharacterData> characterDataDic;
    RecordDic<CharactorLvData> characterLvDataDic;
    RecordDic<MonsterData> monsterDataDic;
};

}  // namespace Varnel::Data
