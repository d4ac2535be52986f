/*
 * Applies cards, skills and equipment to the units of a battle and runs the card picks around a
 * turn. Ids from the profile or from monster data are looked up in the data tables, turned into
 * enum keys by row name, and handed to unit entities or to the BattlingUnit record behind them. A
 * pet shares its hero's record, so several methods must tell pets and hero apart.
 * OnBeginBattleTurn drives the picks: a begin event offers start picks, and an end event works
 * through extra picks before it starts the fight.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControlDetail.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISelectSkillParam.h"
#include "platform/core/Log.h"

namespace Varnel {

using namespace LevelControlDetail;

// ---- Cards, skills and equipment ---------------------------------------------------------------

void LevelControl::AddCardEffect(int cardId, EntityUnitLogicBase* sourceEntity, float buffValue,
                                 bool isPlayer) {
    // Two value sources meet here: an enemy gets the caller's buffValue, while the player's side
    // ignores it and uses the card row's EffectValue. That is why the player-side callers pass 0
    // and no entity.
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    auto card = cards ? cards->GetCardData(cardId) : nullptr;
    if (!card) {
        plat::Log::Error("No card row {}.", cardId);
        return;
    }
    // The row's Name must spell an EnumCard entry. A row whose name does not parse is logged and
    // has no effect.
    Data::EnumCard key{};
    if (!Data::TryParse(card->Name(), key)) {
        plat::Log::Error("EnumCard [{}] TryParse failed", card->Name());
        return;
    }
    if (!isPlayer) {
        if (sourceEntity) sourceEntity->ChangeBattlingEffectValue(key, buffValue);
        return;
    }
    const float value = card->EffectValue();
    const std::vector<Data::EnumCard>& petCards = GetPetCard();
    // Dictionary order matters: index 0 is taken as the hero and later entries as pets, so the
    // hero must be added to playerUnitsDic first.
    const std::vector<EntityUnitLogicBase*> units = battlingData().playerUnitsDic.Values();
    if (std::find(petCards.begin(), petCards.end(), key) != petCards.end()) {
        std::vector<CombatUnit*> pets;
        // Starts at 1 to leave the hero out. With a hero and two pets the card reaches entries 1
        // and 2; with no pets the list handed on is empty.
        for (std::size_t i = 1; i < units.size(); ++i)
            if (units[i]) pets.push_back(units[i]);
        CardEffectTable::ApplyToUnits(pets, key, value);
        return;
    }
    if (!units.empty() && units.front()) units.front()->ChangeBattlingEffectValue(key, value);
}

// Cards that act on the pets instead of the hero. A new pet card must be added to this list, or
// AddCardEffect gives it to the first unit.
const std::vector<Data::EnumCard>& LevelControl::GetPetCard() {
    static const std::vector<Data::EnumCard> cards{Data::EnumCard::EXTRABEAR, Data::EnumCard::BEARBLEED_100,
                                                   Data::EnumCard::BEARBLEED_200, Data::EnumCard::BEARHEALTH,
                                                   Data::EnumCard::BEAREXTRALIFE};
    return cards;
}

void LevelControl::AddCardEffectAtBegin() {
    Data::UserData* profile = Profile();
    if (!profile) return;
    // Replays the cards the profile holds onto units that have just been created. Only the ids are
    // used here; the stored level is not passed on.
    for (const int cardId : profile->cardLevelDic.Keys()) AddCardEffect(cardId, nullptr, 0, true);
}

void LevelControl::OnBattleSkillEffect(void*, plat::GameEventArgs& e) {
    // The event's SkillId is used as a card id, and the effect goes to the player's side.
    if (auto* args = As<BattleSkillEffectEventArgs>(e)) AddCardEffect(args->SkillId, nullptr, 0, true);
}

void LevelControl::AddBuffToEnemy(int unitId, EntityUnitLogicBase* entity) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* cards = Data::DataBase::GetModule<Data::DataCard>();
    if (!characters || !cards) return;
    auto buffs = characters->GetMonsterBuff(unitId);
    if (!buffs) return;
    // Monster buffs are cards with a level, so the strength is worked out per level here and
    // passed in, unlike on the player's side.
    for (const auto& [cardId, level] : *buffs)
        AddCardEffect(cardId, entity, cards->GetCardEffectValue(cardId, level), false);
}

void LevelControl::AddHeroSkillEffect(int unitId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    Data::UserData* profile = Profile();
    if (!characters || !skills || !profile) return;
    auto ids = characters->ParseCharacterSkillData(unitId);
    if (!ids) return;
    for (int skillId : *ids) {
        bool equipped = false;
        // A skill counts only if the profile has an entry for it and that entry is true; a missing
        // entry is the same as not equipped.
        if (!profile->skillEquipDic.TryGetValue(skillId, equipped) || !equipped) continue;
        auto skill = skills->GetSkillData(skillId);
        if (!skill) continue;
        Data::EnumSkill key{};
        if (!Data::TryParse(skill->Name(), key)) {
            plat::Log::Error("EnumSkill [{}] TryParse failed", skill->Name());
            continue;
        }
        plat::Log::Info("effectType: {}", skill->Name());
        // Units are matched through their record's UnitId. Pets have to be excluded explicitly,
        // because they carry the hero's record and would match as well.
        for (auto& [id, unit] : battlingData().playerUnitsDic)
            if (unit && !unit->GetPetData() && unit->unitData() && unit->unitData()->UnitId() == unitId)
                unit->ChangeHeroSkillEffectValue(key);
    }
}

void LevelControl::AddPetSkillEffect(EntityUnitLogicBase* pet) {
    // Pet skills go to the pet itself: its unit record is the hero's, so matching records by the pet's id
    // would reach nobody.
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    Data::UserData* profile = Profile();
    if (!characters || !skills || !profile || !pet) return;
    auto ids = characters->ParseCharacterSkillData(pet->unitId);
    if (!ids) return;
    const auto& petSkills = battlingData().petSkillIdList;
    for (int skillId : *ids) {
        // A pet skill has to pass two tests: it must be in this battle's petSkillIdList, and it
        // must be equipped in the profile.
        if (std::find(petSkills.begin(), petSkills.end(), skillId) == petSkills.end()) continue;
        bool equipped = false;
        if (!profile->skillEquipDic.TryGetValue(skillId, equipped) || !equipped) continue;
        auto skill = skills->GetSkillData(skillId);
        Data::EnumSkill key{};
        // A missing row and an unknown name share one message, so the log shows the id when there
        // is no name to print.
        if (!skill || !Data::TryParse(skill->Name(), key)) {
            plat::Log::Error("EnumSkill [{}] TryParse failed",
                             skill ? skill->Name() : std::to_string(skillId));
            continue;
        }
        plat::Log::Info("effectType: {}", skill->Name());
        pet->ChangeHeroSkillEffectValue(key);
    }
}

void LevelControl::AddEquipAttrEffect(int unitId) {
    auto* equips = Data::DataBase::GetModule<Data::DataEquip>();
    Data::UserData* profile = Profile();
    if (!equips || !profile) return;
    // Each equipped item adds the attributes its quality unlocks, then the suit attributes are
    // added once after the loop. Putting the suit call inside the loop would add them once per
    // item.
    for (const auto& item : profile->equipmentList)
        if (item && item->isEquipped)
            AddEquipmentAttributesToUnit(
                unitId, equips->GetEquipUnlockedQualityAttr(item->id, static_cast<int>(item->quality)));
    AddEquipmentAttributesToUnit(unitId, equips->GetEquipUnlockedSuitAttr());
}

void LevelControl::AddEquipmentAttributesToUnit(int unitId, const Data::DataEquip::AttrDic& attributes) {
    for (const auto& [key, values] : attributes) {
        // An attribute carries one or two numbers. An empty list is skipped, and a missing second
        // number becomes 0, so {15} is applied as 15 and 0.
        if (values.empty()) continue;
        const float v1 = static_cast<float>(values[0]);
        const float v2 = values.size() > 1 ? static_cast<float>(values[1]) : 0.0f;
        for (auto& [id, unit] : battlingData().playerUnitsDic)
            if (unit && !unit->GetPetData() && unit->unitData() && unit->unitData()->UnitId() == unitId)
                unit->AddEquipQualityBuff(key, v1, v2);
    }
}

void LevelControl::InitEquipBuffData(EntityUnitLogicBase* player) {
    BattlingUnit* record = player ? player->unitData() : nullptr;
    if (!record) return;
    // Copies the counts from the record to the entity, where they are used up: OpenSelectSkillForm
    // lowers startSelectCardCount and leaves the record's own figure alone.
    player->startSelectCardCount = record->SkillSelectStartCount();
    player->cardSkillFreeRefreshCount = record->FreeSkillRefreshCount();
}

void LevelControl::SetEquipBuffAward(Data::EquipBuffAward award, float value) {
    if (Data::UserData* profile = Profile()) {
        // Adds to the stored award instead of replacing it. TryGetValue leaves 0 for an award not
        // yet held, so a first call with 3 stores 3 and a second with 5 stores 8.
        float current = 0;
        profile->equipBuffAward.TryGetValue(award, current);
        profile->equipBuffAward.Set(award, current + value);
    }
}

void LevelControl::ResetCardEffect() {
    // Clears only the attack bonus meant for the next wave; other card effects stay. Units sharing
    // a record just set the same zero twice.
    for (auto& [id, unit] : battlingData().playerUnitsDic)
        if (unit && unit->unitData()) unit->unitData()->SetAttackAddedNextWave(0);
}

void LevelControl::SetEquipBuffAtWaveEnd() {
    std::vector<BattlingUnit*> done;  // a pet shares the hero's record: record effects act once
    for (auto& [id, unit] : battlingData().playerUnitsDic) {
        if (!unit) continue;
        BattlingUnit* record = unit->unitData();
        // The per-wave counters belong to the entity, so they are cleared before the record check
        // and also for units without a record.
        unit->attackedCountEachWave = 0;
        unit->attackCountEachWave = 0;
        if (!record) continue;
        // Healing is per entity, so a pet heals too even though it shares the record. The addition
        // is a percentage of that unit's own maximum: 5 with a maximum of 200 shows 10.
        if (record->IsHealEachEndWave()) {
            unit->cardEffectHandlers.HandleHeal(record->HealAdditionEachEndWave());
            unit->CreateAttackText(BIorF(unit->maxHealth.f * record->HealAdditionEachEndWave() / 100.0f),
                                   EnumAttackTextType::Heal);
        }
        // From here on the effects change the record or fire an event. Without this check a hero
        // with two pets would gain the critical chance and the extra balls three times.
        if (std::find(done.begin(), done.end(), record) != done.end()) continue;
        done.push_back(record);
        if (record->IsAddCritChanceEachWaveEnd())
            record->SetCriticalChance(record->CriticalChance() + record->CritChanceEachWaveEndAddition());
        FireEvent(AddExtraBallsEventArgs::Create(static_cast<int>(record->ExtraBallsAfterWave())));
    }
}

void LevelControl::OpenSelectSkillForm(std::function<void()> onComplete) {
    EntityUnitLogicBase* first = FirstPlayerUnit();
    if (!first) return;
    BattlingUnit* record = first->unitData();
    // Uses up one start pick per call. With a count of 2, the first call leaves 1 and tells the
    // form another follows, the second leaves 0 and says none does, and the third goes on to
    // onComplete. onComplete is not called when a pick is opened.
    if (record && record->IsSkillSelectStart() && first->startSelectCardCount > 0) {
        first->startSelectCardCount -= 1;
        const bool again = first->startSelectCardCount > 0;
        OpenCardPick([this, again] {
            return UISelectSkillParam::Create(battlingData().playerUnitIds, 0, again, true);
        });
        return;
    }
    if (onComplete) onComplete();
}

void LevelControl::OpenCardPick(std::function<UISelectSkillParam*()> makeParam) {
    // Two picks must not be open together, so while the form is still up the request is queued
    // again with a short delay. Guard drops the retry if the battle has changed meanwhile. The
    // parameter is built only when the form is really opened, so it holds the unit ids of that
    // moment.
    const int pick = static_cast<int>(EnumUIForm::UISelectSkillForm);
    plat::UIModule* ui = GameEntry::UI();
    if (ui && UIExtension::HasUIForm(*ui, pick)) {
        Defer(0.05f, Guard([this, makeParam] { OpenCardPick(makeParam); }), true);
        return;
    }
    OpenForm(pick, makeParam());
}

void LevelControl::ComputeExtraSelectCardCount(EntityUnitLogicBase* player) {
    // Rolls only when no extra picks are left and no chain of them is running, so a chain is
    // rolled once.
    if (!player || player->extraSelectCardCount > 0 || player->isExtraSelectingCard) return;
    const float c = player->unitData() ? player->unitData()->ExtraSkillSelectChance() : 0.0f;
    // Every full 100 of chance is a certain pick and the rest is the odds of one more. At 250,
    // whole is 2 and remainder 0.5, giving 3 picks if RandomValue() is below 0.5 and 2 otherwise.
    const float whole = std::floor(c / 100.0f);
    const float remainder = (c - whole * 100.0f) / 100.0f;
    player->extraSelectCardCount = RandomValue() < remainder ? whole + 1 : whole;
}

void LevelControl::StartFight() {
    BeginBattle();
}

void LevelControl::OnBeginBattleTurn(void*, plat::GameEventArgs& e) {
    auto* args = As<BeginBattleTurnEventArgs>(e);
    // Turn events outside the Battling state are ignored, so no pick or fight starts from them.
    if (!args || m_battleState != BattleState::Battling) return;
    if (args->IsBegin) {
        OpenSelectSkillForm(nullptr);
        return;
    }
    EntityUnitLogicBase* first = FirstPlayerUnit();
    if (!first) return;
    // Each end event opens one extra pick until none is left. With 2 rolled, the first event
    // leaves 1, the second leaves 0, and the third starts the fight.
    ComputeExtraSelectCardCount(first);
    if (first->extraSelectCardCount > 0) {
        OpenCardPick(
            [this] { return UISelectSkillParam::Create(battlingData().playerUnitIds, 0, false, true); });
        // Stays set while the count falls to 0, which keeps ComputeExtraSelectCardCount from
        // rolling a new chain on the next end event. It is cleared only when the fight starts.
        first->isExtraSelectingCard = true;
        first->extraSelectCardCount -= 1;
        return;
    }
    first->isExtraSelectingCard = false;
    StartFight();
}

}  // namespace Varnel
