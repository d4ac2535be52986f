/*
 * Holds the hero side of the profile and the card skills. Hero entries are filled by
 * InitPlayerData and then read by the upgrade price checks. Several methods each build a partial
 * map of ATK, DEF and HP bonuses from one source, and CalculateTotalBonusAttributes adds them up.
 * A card skill has a collected entry of (isNew, level, count), and CheckIsHaveNewCardSkill must
 * have created it before UnlockCardSkill can count a card. Slots go from Lock to Free to Equipped,
 * and back to Free when the card is removed.
 */
#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include <climits>

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Data/Player/HeroBonus.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

using namespace PlayerSupport;

// --- Heroes ---

// Every hero row gets its entries, also heroes added to the table after the profile was made.
void DataPlayer::InitPlayerData() {
    auto* characters = Module<DataCharacter>();
    auto heroes = characters ? characters->GetAllHeroesIds() : std::vector<int>{};
    for (int id : heroes) {
        // TryAdd is used because this also runs over existing profiles, where stored cards,
        // unlocks and levels must stay as they are.
        userData->heroCardDic.TryAdd(id, 0);
        userData->heroUnlockCardDic.TryAdd(id, 0);
        // Hero 1 is the one that starts unlocked; the others start locked.
        userData->unlockedHeroDic.TryAdd(id, id == 1);
    }
    // Levels for ids 1 to 10 are filled even when the character table gives no heroes; the next
    // loop covers table ids beyond that range.
    for (int id = 1; id <= 10; ++id) userData->heroLevelDic.TryAdd(id, 1);
    for (int id : heroes) userData->heroLevelDic.TryAdd(id, 1);
}

// Cards and tokens are neither checked nor taken here, and the profile is not saved; that is left
// to the caller.
void DataPlayer::UnlockHero(int heroId, HeroUnlockType heroUnlockType) {
    userData->unlockedHeroDic.Set(heroId, true);
    if (Analytics()) Analytics()->LogHeroUnlockDesign(heroId, heroUnlockType);
}

// Returns (tokens, cards) for leaving the current level. The row is found by level alone, so
// heroes of the same level pay the same. A hero without a level entry is priced as level 1.
std::pair<int, int> DataPlayer::GetCurrentHeroUpgradeCost(int unitId) const {
    const int* level = userData->heroLevelDic.Find(unitId);
    auto* characters = Module<DataCharacter>();
    auto cost = characters ? characters->GetCharacterLvData(level ? *level : 1) : nullptr;
    if (!cost) {
        plat::Console::LogError("No CharactorLv row for level {}", level ? *level : 1);
        return {INT_MAX, INT_MAX};  // nothing pays a price that is not there
    }
    return {cost->TokenCost(), cost->CardCost()};
}

// Needs enough tokens and cards, an unlocked hero and a level below the maximum. It changes
// nothing, so the red-point check can call it freely.
bool DataPlayer::CanUpgradeHero(int unitId) const {
    auto [tokenCost, cardCost] = GetCurrentHeroUpgradeCost(unitId);
    if (userData->heroTokenNum < tokenCost) return false;
    const int* cards = userData->heroCardDic.Find(unitId);
    if ((cards ? *cards : 0) < cardCost) return false;
    const bool* unlocked = userData->unlockedHeroDic.Find(unitId);
    // A missing entry counts as locked.
    if (!unlocked || !*unlocked) return false;
    const int* level = userData->heroLevelDic.Find(unitId);
    auto* characters = Module<DataCharacter>();
    // Strictly below: at a maximum of 20, level 19 may rise and level 20 may not. Without the
    // character module the maximum is 0, which refuses the upgrade.
    return (level ? *level : 1) < (characters ? characters->GetHeroMaxLevel() : 0);
}

// The zero entries make sure that a map started from this one holds ATK, DEF and HP even when no
// source adds to them.
DataPlayer::BonusMap DataPlayer::InitHeroBaseAttValue() {
    BonusMap map;
    map.Add(BaseAttrType::ATK, 0);
    map.Add(BaseAttrType::DEF, 0);
    map.Add(BaseAttrType::HP, 0);
    return map;
}

DataPlayer::BonusMap DataPlayer::GetAllHeroesBoundsBaseAttrValue() const {
    BonusMap map;
    // Goes through all heroes and not just the current one, since these bonuses are shared.
    for (const auto& [hero, flags] : userData->allHeroesBonusesUnlockDic) {
        for (const auto& [attr, on] : flags) {
            if (!on) continue;
            // This check has to come before GetBaseAttrType, which throws for a value it does not
            // know; one bad stored entry then costs only itself.
            if (!IsAllHeroAttr(attr)) {
                plat::Console::LogWarning("Hero {} holds an unknown all-hero bonus {}", hero,
                                          static_cast<int>(attr));
                continue;
            }
            // Each flag that is on adds the same fixed amount, so two heroes with Attack on give
            // ATK twice that amount.
            map[GetBaseAttrType(attr)] += kAllHeroBonusPercent;
        }
    }
    return map;
}

DataPlayer::BonusMap DataPlayer::GetUltimatesBoundsBaseAttrValue() const {
    BonusMap map;
    const auto& ultimates = userData->ultimateCardUnlockDic;
    const int* card = ultimates.Empty() ? nullptr : ultimates.Find(userData->currentUnitId);
    // Only the current unit's entry counts, and its size does not matter beyond being above 0: a
    // value of 3 gives the same bonus as 1.
    if (card && *card > 0) {
        map.Add(BaseAttrType::ATK, kUltimateBonusPercent);
        map.Add(BaseAttrType::DEF, kUltimateBonusPercent);
        map.Add(BaseAttrType::HP, kUltimateBonusPercent);
    }
    return map;
}

// Copies the sums stored by RefreshEquipBaseAttrBonus and computes nothing, so they are as fresh
// as the last refresh.
DataPlayer::BonusMap DataPlayer::CalculateEquipmentBonuses() const {
    BonusMap map;
    for (const auto& [type, value] : userData->equipBaseAttrBonusesDic) map.Add(type, value);
    return map;
}

// Unlike CalculateEquipmentBonuses, this reads the worn items directly, so a change of wear or
// quality shows without a refresh.
DataPlayer::BonusMap DataPlayer::CalculateEquipQualityAttrBonuses() const {
    BonusMap map = InitHeroBaseAttValue();
    auto* equips = Module<DataEquip>();
    if (!equips) return map;
    for (const auto& item : userData->equipmentList) {
        if (!item->isEquipped || !equips->GetEquipData(item->id)) continue;
        for (const auto& [attr, values] :
             equips->GetEquipUnlockedQualityAttr(item->id, static_cast<int>(item->quality))) {
            // values[0] is read below, so an attribute without values has to be skipped first.
            // Further values and other attribute kinds do not enter this map.
            if (values.empty()) continue;
            if (attr == EnumEquipQualityAttr::Atk) map[BaseAttrType::ATK] += values[0];
            if (attr == EnumEquipQualityAttr::Def) map[BaseAttrType::DEF] += values[0];
            if (attr == EnumEquipQualityAttr::Hp) map[BaseAttrType::HP] += values[0];
        }
    }
    return map;
}

// Adds values key by key: {ATK 10} and {ATK 5, HP 3} give {ATK 15, HP 3}. A key found in no map is
// absent from the result.
DataPlayer::BonusMap DataPlayer::MergeDictionaries(const std::vector<BonusMap>& maps) {
    BonusMap total;
    for (const auto& map : maps) {
        for (const auto& [key, value] : map) total[key] += value;
    }
    return total;
}

DataPlayer::BonusMap DataPlayer::CalculateTotalBonusAttributes() const {
    // The zero map goes in so that ATK, DEF and HP are present in the total even if no bonus is
    // active. The sources are added, not multiplied with each other.
    return MergeDictionaries({InitHeroBaseAttValue(), GetAllHeroesBoundsBaseAttrValue(),
                              GetUltimatesBoundsBaseAttrValue(), CalculateEquipmentBonuses(),
                              CalculateEquipQualityAttrBonuses()});
}

BaseAttrType DataPlayer::GetBaseAttrType(AllHeroAttrType allHeroAttrType) {
    switch (allHeroAttrType) {
        case AllHeroAttrType::Attack:
            return BaseAttrType::ATK;
        case AllHeroAttrType::Defense:
            return BaseAttrType::DEF;
        case AllHeroAttrType::Health:
            return BaseAttrType::HP;
    }
    // Reached only by a number outside the three cases, such as one cast from stored data; callers
    // holding such data test it with IsAllHeroAttr first.
    throw std::out_of_range("allHeroAttrType");
}

std::optional<Dic<StatsType, float>> DataPlayer::GetPlayerStartBuffValue() {
    // No services and no player entity end the same way, as an empty optional, so the caller must
    // test the result before using it.
    auto stats = m_services ? m_services->PlayerBattleStats(userData->playerEntityId) : std::nullopt;
    if (!stats) {
        plat::Console::LogError("Player is null");
        return std::nullopt;
    }
    Dic<StatsType, float> values;
    // The position in the array is taken as the StatsType value, so both must keep the same order,
    // and the count of 8 must change together with them.
    for (int i = 0; i < 8; ++i) values.Add(static_cast<StatsType>(i), (*stats)[i]);
    return values;
}

// --- Card skills ---

void DataPlayer::CheckIsHaveNewCardSkill() {
    auto* cards = Module<DataCard>();
    if (!cards) return;
    for (const auto& [id, card] : cards->GetAllCardData()) {
        // isNew starts as true, meaning no copy has been obtained yet, with level 1 and a count of
        // 0. Cards later added to the table get their entry on the next call.
        userData->CollectedCardSkills.TryAdd(card->Id(), std::tuple<bool, int, int>{true, 1, 0});
    }
}

// Counts one more copy and tells whether it was the first. From {true, 1, 0} the first call
// returns true and leaves {false, 1, 1}; the second returns false and leaves {false, 1, 2}. The
// level is not touched.
bool DataPlayer::UnlockCardSkill(int cardSkillId) {
    auto* entry = userData->CollectedCardSkills.Find(cardSkillId);
    if (!entry) {
        plat::Console::LogError("错误的卡片数据 {}", cardSkillId);
        return false;
    }
    // The entry is copied, not referenced, so isNew still holds the old answer after the entry is
    // overwritten.
    auto [isNew, level, count] = *entry;
    if (isNew) userData->hasLookedCardDetail.TryAdd(cardSkillId, false);
    *entry = {false, level, count + 1};
    return isNew;
}

int DataPlayer::UnlockCardSkillNum() const {
    int n = 0;
    // Only entries whose isNew flag is off count; those still waiting for a first copy add 0.
    for (const auto& [id, entry] : userData->CollectedCardSkills) n += std::get<0>(entry) ? 0 : 1;
    return n;
}

bool DataPlayer::IsHaveCanUpgradeCardSkill() const {
    auto* cards = Module<DataCard>();
    if (!cards) return false;
    for (const auto& [id, entry] : userData->CollectedCardSkills) {
        auto card = cards->GetCardData(id);
        if (!card) continue;
        auto [isNew, level, count] = entry;
        if (level >= card->MaxLevel()) continue;
        // The next level's row holds the number of copies needed: a level 2 card with a maximum of
        // 5 looks at row 3, and if that asks for 10, a count of 10 is enough.
        auto need = cards->GetCardLevelData(level + 1);
        if (need && count >= need->CardNum()) return true;
    }
    return false;
}

void DataPlayer::EquipCardSkill(EnumCard cardSkill) {
    for (auto& slot : userData->cardSkillSlots) {
        // The first free slot in order is taken and locked ones are passed over. Whether the card
        // already sits in a slot is not tested here; CheckCardSkillEquipped answers that.
        if (slot.skillSlotState == SkillSlotState::Free) {
            slot = CardSkillSlot(SkillSlotState::Equipped, cardSkill);
            return;
        }
    }
    plat::Console::LogError("技能槽已满！！！ 不可装备技能");
}

void DataPlayer::RemoveCardSkill(EnumCard cardSkill) {
    for (auto& slot : userData->cardSkillSlots) {
        if (slot.equippedSkill == cardSkill) {
            // The slot goes back to Free and not to Lock, so it can be used again without a new
            // unlock.
            slot = CardSkillSlot(SkillSlotState::Free, EnumCard::None);
            return;
        }
    }
}

void DataPlayer::UnlockSkillSlot(int slotIdx) {
    auto& slots = userData->cardSkillSlots;
    if (slotIdx < 0 || slotIdx >= static_cast<int>(slots.size())) {
        plat::Console::LogError("No card-skill slot {}", slotIdx);
        return;
    }
    // Only a locked slot changes. Unlocking one that is already open does nothing, so its equipped
    // card is not lost.
    if (slots[slotIdx].skillSlotState == SkillSlotState::Lock) {
        slots[slotIdx] = CardSkillSlot(SkillSlotState::Free, EnumCard::None);
    }
}

// Empty slots hold None, so asking for None answers whether some slot is empty; kept as it is.
bool DataPlayer::CheckCardSkillEquipped(EnumCard cardSkill) const {
    for (const auto& slot : userData->cardSkillSlots) {
        if (slot.equippedSkill == cardSkill) return true;
    }
    return false;
}

int DataPlayer::EquippedCardSkillNum() const {
    int n = 0;
    // The comparison adds 1 when true and 0 when false.
    for (const auto& slot : userData->cardSkillSlots) n += slot.skillSlotState == SkillSlotState::Equipped;
    return n;
}

// Null covers an index out of range, a slot with nothing equipped and a missing card module. The
// enum value of the equipped skill is used as the card id.
std::shared_ptr<CardData> DataPlayer::GetSkillDataInSlot(int slotIdx) const {
    const auto& slots = userData->cardSkillSlots;
    if (slotIdx < 0 || slotIdx >= static_cast<int>(slots.size())) return nullptr;
    if (slots[slotIdx].skillSlotState != SkillSlotState::Equipped) return nullptr;
    auto* cards = Module<DataCard>();
    return cards ? cards->GetCardData(static_cast<int>(slots[slotIdx].equippedSkill)) : nullptr;
}

Dic<EnumCard, std::tuple<float, int>> DataPlayer::GetAllCardSkillEffect() const {
    Dic<EnumCard, std::tuple<float, int>> effects;
    for (const auto& slot : userData->cardSkillSlots) {
        if (slot.skillSlotState != SkillSlotState::Equipped) continue;
        int id = static_cast<int>(slot.equippedSkill);
        if (!userData->CollectedCardSkills.ContainsKey(id)) {
            plat::Console::LogError("错误的卡片数据 {}", id);
            continue;
        }
        // The index is worked out from the slot's address inside the vector, so the loop variable
        // must stay a reference; with a copy the subtraction would be meaningless.
        auto card = GetSkillDataInSlot(static_cast<int>(&slot - userData->cardSkillSlots.data()));
        // The first tuple value is a fixed 0; only the calculation type comes from the card, and
        // it is 0 when no card is found.
        effects.TryAdd(slot.equippedSkill, std::tuple<float, int>{0.0f, card ? card->CalcuType() : 0});
    }
    return effects;
}

}  // namespace Varnel::Data
