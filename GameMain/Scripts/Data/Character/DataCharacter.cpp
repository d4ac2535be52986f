/*
 * Serves heroes, hero levels and monsters from three tables that are requested in OnPreload,
 * indexed into dictionaries by id in OnLoad and dropped in OnUnload. Lookups return shared
 * records, and the other methods start from such a record and parse one of its text cells or map
 * its sound name. Parsed results are built anew for each call and belong to the caller. The base
 * attributes also draw on the player profile, which may be absent.
 */
#include "GameMain/Scripts/Data/Character/DataCharacter.h"

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/UserData.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

// Registers the module under this name during static initialisation; the object matters for its
// constructor, not for later use.
plat::TypeRegistration<DataCharacter, ::Data> s_registration("Varnel.Data.DataCharacter");

// The integers of a "|" list; a piece that is no integer (an empty cell included) is logged and left out.
std::vector<int> ParseIdList(const std::string& cell, const char* column, int heroId) {
    std::vector<int> ids;
    // Split turns an empty cell into one empty piece, which would be logged as a bad id; a hero
    // without entries is no error.
    if (cell.empty()) return ids;
    for (const auto& piece : CellText::Split(cell, '|')) {
        int id = 0;
        if (CellText::TryParseInt(piece, id)) {
            ids.push_back(id);
        } else {
            // Leaving the piece out moves later ids forward: "3|x|5" gives 3 and 5 at positions 0
            // and 1.
            plat::Console::LogError("{} of hero {} holds '{}', which is no id.", column, heroId, piece);
        }
    }
    return ids;
}

// Costs of a "|" list, keyed by the id at the same position or by the position itself.
plat::OrderedDictionary<int, int> ParseCosts(const std::string& entries, const std::string& costs,
                                             bool keyById, const char* warning) {
    plat::OrderedDictionary<int, int> map;
    // An empty entries cell still yields one piece, so with an empty cost cell the result is an
    // empty map and one warning for index 0.
    auto entryPieces = CellText::Split(entries, '|');
    auto costPieces = CellText::Split(costs, '|');
    for (size_t i = 0; i < entryPieces.size(); ++i) {
        // The position stands as the key unless keyById makes the parse below overwrite it.
        int key = static_cast<int>(i);
        int cost = 0;
        // The size test must come before costPieces[i] is read. With ids "4|7|9" and costs
        // "100|250", keyById gives 4 to 100 and 7 to 250, and index 2 is warned about; costs
        // beyond the last entry are never looked at.
        bool ok = (!keyById || CellText::TryParseInt(entryPieces[i], key)) && i < costPieces.size() &&
                  CellText::TryParseInt(costPieces[i], cost);
        if (ok) {
            map.Set(key, cost);
        } else {
            // The format text arrives as a parameter, so fmt cannot check it at compile time; it
            // must have a placeholder that fits the index.
            plat::Console::LogWarning(fmt::runtime(warning), i);
        }
    }
    return map;
}

}  // namespace

void DataCharacter::OnPreload() {
    LoadDataTable("Charactor");
    LoadDataTable("CharactorLv");
    LoadDataTable("Monster");
}

void DataCharacter::OnLoad() {
    drCharacter = IndexTable<DRCharactor>(characterDataDic, "Can not get data table Charactor");
    drCharacterLv = IndexTable<DRCharactorLv>(characterLvDataDic, "Can not get data table CharactorLv");
    drMonster = IndexTable<DRMonster>(monsterDataDic, "Can not get data table Monster");
}

// Clearing the dictionaries releases this module's hold on the records; a caller that still has a
// shared_ptr keeps its own record alive.
void DataCharacter::OnUnload() {
    DestroyDataTable<DRCharactor>();
    DestroyDataTable<DRCharactorLv>();
    DestroyDataTable<DRMonster>();
    drCharacter = nullptr;
    drCharacterLv = nullptr;
    drMonster = nullptr;
    characterDataDic.Clear();
    characterLvDataDic.Clear();
    monsterDataDic.Clear();
}

std::vector<int> DataCharacter::GetCharacterCards(int id) const {
    auto hero = GetCharacterData(id);
    if (!hero) {
        plat::Console::LogError("GetCharacterCards: no hero {}.", id);
        return {};
    }
    return ParseIdList(hero->Card(), "Card", id);
}

void DataCharacter::GetHeroBaseAttr(int unitId, float& atk, float& def, float& hp, int setLevel) const {
    // Zeroed before anything can fail, so an unknown level or hero leaves three zeros and not the
    // caller's old values.
    atk = 0;
    def = 0;
    hp = 0;
    const UserData* profile = Profile();
    std::int64_t attackBonus = 0, defenseBonus = 0, healthBonus = 0;
    int level = setLevel;
    if (profile) {
        // An effect type with no entry in the profile counts as a bonus of 0.
        auto bonus = [profile](EnumEffectType type) {
            const std::int64_t* value = profile->upgradeBuffDic.Find(type);
            return value ? *value : 0;
        };
        attackBonus = bonus(EnumEffectType::Attack);
        defenseBonus = bonus(EnumEffectType::Defense);
        healthBonus = bonus(EnumEffectType::MaxHealth);
        // -1 asks for the player's own level, or 1 for a hero with no stored level. An explicit
        // level replaces that lookup, but the profile's bonuses still apply.
        if (level == -1) {
            const int* stored = profile->heroLevelDic.Find(unitId);
            level = stored ? *stored : 1;
        }
    } else if (level == -1) {
        level = 1;
    }
    // The level itself is the id of the CharactorLv row.
    auto levelData = GetCharacterLvData(level);
    if (!levelData) {
        plat::Console::LogError("GetHeroBaseAttr: no CharactorLv row for level {} of hero {}.", level,
                                unitId);
        return;
    }
    auto hero = GetCharacterData(unitId);
    if (!hero) return;
    const float multiple = levelData->Multiple();
    // The bonus is added before multiplying, so it grows with the level too: ATK 100, bonus 20 and
    // multiple 1.5 give 1.5 * 120 = 180.
    atk = multiple * (static_cast<float>(attackBonus) + static_cast<float>(hero->Row().ATK()));
    def = multiple * (static_cast<float>(defenseBonus) + static_cast<float>(hero->Row().DEF()));
    hp = multiple * (static_cast<float>(healthBonus) + static_cast<float>(hero->Row().HP()));
}

std::unique_ptr<std::vector<std::pair<int, int>>> DataCharacter::GetMonsterBuff(int id) const {
    auto monster = GetMonsterData(id);
    if (!monster || monster->Buff().empty()) return nullptr;
    auto buffs = std::make_unique<std::vector<std::pair<int, int>>>();
    for (const auto& piece : CellText::Split(monster->Buff(), '|')) {
        int card = 0, level = 0;
        // Malformed pairs are dropped without a log: "12_2|x|15_1" gives (12, 2) and (15, 1).
        if (CellText::TryParseIntPair(piece, '_', card, level)) buffs->emplace_back(card, level);
    }
    // Callers need just the null test; a returned list has at least one pair.
    if (buffs->empty()) return nullptr;
    return buffs;
}

std::unique_ptr<std::vector<int>> DataCharacter::ParseCharacterSkillData(int unitId) const {
    auto hero = GetCharacterData(unitId);
    if (!hero) {
        plat::Console::Log("ParseCharacterSkillData characterData is null {}", unitId);
        return nullptr;
    }
    // A known hero with two empty cells gets an empty list, which differs from the null of an
    // unknown hero.
    auto ids = std::make_unique<std::vector<int>>(ParseIdList(hero->Skill(), "Skill", unitId));
    for (int talent : ParseIdList(hero->Talent(), "Talent", unitId)) ids->push_back(talent);
    return ids;
}

plat::OrderedDictionary<int, int> DataCharacter::GetPermaCardCostData(int unitId) const {
    auto hero = GetCharacterData(unitId);
    if (!hero) return {};
    // Keyed by card id, while the two cost methods below key by position.
    return ParseCosts(hero->PermaCard(), hero->PermaCardCost(), true,
                      "Failed to parse card ID or cost at index {}");
}

plat::OrderedDictionary<int, int> DataCharacter::GetAllHeroesCostData(int unitId) const {
    auto hero = GetCharacterData(unitId);
    if (!hero) return {};
    // The keys are 0, 1, 2 and so on along the AllHero cell; the entries themselves are not
    // parsed, so they need not be integers.
    return ParseCosts(hero->AllHero(), hero->AllHeroCost(), false,
                      "Failed to parse hero ID or cost at index {}");
}

plat::OrderedDictionary<int, int> DataCharacter::GetSelfAttrCostData(int unitId) const {
    auto hero = GetCharacterData(unitId);
    if (!hero) return {};
    return ParseCosts(hero->SelfAttr(), hero->SelfAttrCost(), false,
                      "Failed to parse self attr ID or cost at index {}");
}

EnumSound DataCharacter::GetHeroAtkSfx(int unitId) const {
    auto hero = GetCharacterData(unitId);
    // None covers an unknown hero as well as a sound cell that SoundByName cannot match.
    return hero ? SoundByName(hero->AtkSfx()) : EnumSound::None;
}

EnumSound DataCharacter::GetHeroHitSfx(int unitId) const {
    auto hero = GetCharacterData(unitId);
    return hero ? SoundByName(hero->HitSfx()) : EnumSound::None;
}

EnumSound DataCharacter::GetMonsterAtkSfx(int unitId) const {
    auto monster = GetMonsterData(unitId);
    return monster ? SoundByName(monster->atkSfx()) : EnumSound::None;
}

EnumSound DataCharacter::GetMonsterHitSfx(int unitId) const {
    auto monster = GetMonsterData(unitId);
    return monster ? SoundByName(monster->hitSfx()) : EnumSound::None;
}

}  // namespace Varnel::Data
