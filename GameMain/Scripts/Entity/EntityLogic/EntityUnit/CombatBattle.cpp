/*
 * Supplies the battle services a unit falls back on: draws from the global random source,
 * tween-based delays, events and profile access. Spawning and removing units do nothing here, and
 * the enemy list is empty. A derived battle overrides what it needs, while Default() serves units
 * without one.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/ChangeStartingBallsEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/Event/GameEventFire.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/event/EventPool.h"
#include "platform/tween/Tween.h"

namespace Varnel {

namespace {

// Null without a player module or user data, so callers test it.
Data::UserData* Profile() {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    return player ? player->userData.get() : nullptr;
}

}  // namespace

plat::Random& CombatBattle::GetRandom() {
    return plat::Random::Global();
}

float CombatBattle::RandomValue() {
    return GetRandom().ValueInclusive();
}

// The owner is ignored, so the action runs even if that unit has been hidden; what it captures
// must live that long.
void CombatBattle::DelayedCall(CombatUnit*, float seconds, std::function<void()> action) {
    plat::Tween::DelayedCall(seconds, std::move(action), true);
}

void CombatBattle::CreateDeathUnitEntity(CombatUnit&) {}

void CombatBattle::RemoveUnit(CombatUnit&) {}

std::vector<CombatUnit*> CombatBattle::GetEnemyUnits() {
    return {};
}

float CombatBattle::GetEnemyMaxHealth() {
    return 0;
}

void CombatBattle::OnEnemyHealthChanged(float enemyMaxHealth, float currentEnemyHealth) {
    FireGameEvent(this, EnemyHealthChangeEventArgs::Create(enemyMaxHealth, currentEnemyHealth));
}

// The sender is the unit, not the battle.
void CombatBattle::OnStartingBallsChanged(CombatUnit& unit, float startingBalls) {
    FireGameEvent(&unit, ChangeStartingBallsEventArgs::Create(startingBalls));
}

void CombatBattle::CreatePetUnit(int, int, int, bool) {}

int CombatBattle::GetPetId(int heroId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto hero = characters ? characters->GetCharacterData(heroId) : nullptr;
    return hero ? hero->PetId() : 0;
}

// Without a profile, defence cards scale as in chapter 1.
int CombatBattle::GetCurrentChapter() {
    Data::UserData* profile = Profile();
    return profile ? profile->currentChapter : 1;
}

// Without a profile the bonus is dropped.
void CombatBattle::SetEquipBuffAward(Data::EquipBuffAward award, float value) {
    if (Data::UserData* profile = Profile()) profile->equipBuffAward.Set(award, value);
}

// Built on first use and shared, so it must not hold state of a single fight.
CombatBattle& CombatBattle::Default() {
    static CombatBattle battle;
    return battle;
}

}  // namespace Varnel
