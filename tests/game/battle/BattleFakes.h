/*
 * Runs combat code without a world or table files, on records built in memory and on a battle and
 * units that write down what is asked of them. A row maker feeds a record, a fake unit wraps the
 * record, and the unit answers with the battle it was given, so what the combat code asks for ends
 * up in public fields the test can read. Chance and time stay with the test: scripted draws go
 * first, and delayed calls wait in a queue. Units hold the battle by reference, so it has to
 * outlive them.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Data/Character/MonsterData.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/UnitRecordText.h"
#include "support/TableRows.h"

namespace Varnel::Testing {

inline std::shared_ptr<DRCharactor> HeroRow(int id, int atk, int def, int hp, int crd = 2, int entityId = 0) {
    return TableRows::Make<DRCharactor>(
        {{"Id", id}, {"ATK", atk}, {"DEF", def}, {"HP", hp}, {"CRD", crd}, {"EntityId", entityId}});
}

inline std::shared_ptr<DRMonster> MonsterRow(int id, float atk, float def, float hp, int type = 1) {
    return TableRows::Make<DRMonster>({{"Id", id}, {"ATK", atk}, {"DEF", def}, {"HP", hp}, {"Type", type}});
}

// The row's id is fixed at 1 and its CRD at 2; a test that needs others builds the record from
// HeroRow itself.
inline BattlingUnit Hero(int atk = 100, int def = 0, int hp = 1000, int entityId = 0) {
    return BattlingUnit(Data::CharacterData(HeroRow(1, atk, def, hp, 2, entityId)));
}

inline BattlingUnit Enemy(float atk = 10, float def = 0, float hp = 100, int type = 1) {
    return BattlingUnit(Data::MonsterData(MonsterRow(1, atk, def, hp, type)));
}

// A battle whose draws come from a script (then from a seeded source), whose delayed calls wait for Flush,
// and which records what the pipeline asked of it.
class FakeBattle : public CombatBattle {
public:
    plat::Random random{12345};
    // Consumed from the front: with {0.1, 0.9} the first two calls of RandomValue get 0.1 and 0.9,
    // and the third falls through to the seeded generator.
    std::deque<float> scriptedDraws;
    // Counts scripted and seeded values alike, but not what is drawn straight from GetRandom.
    int draws = 0;
    std::vector<std::pair<float, std::function<void()>>> pending;
    std::vector<CombatUnit*> enemies;
    std::vector<CombatUnit*> removed;
    std::vector<CombatUnit*> deathEffects;
    std::vector<std::pair<float, float>> healthBroadcasts;
    std::vector<float> startingBalls;
    int petsCreated = 0;
    // Each CreatePetUnit call: unit id, pet id, pet count, whether a card made it.
    std::vector<std::tuple<int, int, int, bool>> petCalls;
    int chapter = 1;
    std::vector<std::pair<Data::EquipBuffAward, float>> awards;

    plat::Random& GetRandom() override { return random; }
    float RandomValue() override {
        ++draws;
        if (!scriptedDraws.empty()) {
            float v = scriptedDraws.front();
            scriptedDraws.pop_front();
            return v;
        }
        return random.ValueInclusive();
    }
    void DelayedCall(CombatUnit*, float seconds, std::function<void()> action) override {
        pending.emplace_back(seconds, std::move(action));
    }
    // Runs the delayed calls due so far, including those they add.
    void Flush() {
        while (!pending.empty()) {
            // The queue is emptied before its calls run, because an action may call DelayedCall
            // and so grow the vector being walked; the outer loop picks those up next. Calls run
            // in the order they were queued, whatever their delay: one queued for 2 s ahead of one
            // for 1 s runs first. An action that queues itself again each time would keep this
            // from ending.
            auto calls = std::move(pending);
            pending.clear();
            for (auto& [delay, action] : calls) action();
        }
    }
    void CreateDeathUnitEntity(CombatUnit& unit) override { deathEffects.push_back(&unit); }
    void RemoveUnit(CombatUnit& unit) override {
        removed.push_back(&unit);
        // A unit that is not in the list is still noted as removed; the erase then finds nothing.
        std::erase(enemies, &unit);
    }
    // Returns a copy, so a caller can remove units while walking the result.
    std::vector<CombatUnit*> GetEnemyUnits() override { return enemies; }
    float GetEnemyMaxHealth() override { return 500; }
    void OnEnemyHealthChanged(float max, float current) override {
        healthBroadcasts.emplace_back(max, current);
    }
    void OnStartingBallsChanged(CombatUnit&, float total) override { startingBalls.push_back(total); }
    void CreatePetUnit(int unitId, int petId, int petCount, bool isCardEffect) override {
        ++petsCreated;
        petCalls.emplace_back(unitId, petId, petCount, isCardEffect);
    }
    int GetPetId(int) override { return 7; }
    int GetCurrentChapter() override { return chapter; }
    void SetEquipBuffAward(Data::EquipBuffAward award, float value) override {
        awards.emplace_back(award, value);
    }
};

// A unit over a record it owns (or shares), recording texts and animations.
class FakeUnit : public CombatUnit {
public:
    FakeUnit(FakeBattle& battle, std::shared_ptr<BattlingUnit> record, bool isEnemy,
             CombatUnitKind kind = CombatUnitKind::Unit)
        : m_battle(battle), m_record(std::move(record)), m_isEnemy(isEnemy), m_kind(kind) {
        // Read from m_record because the move above emptied the parameter; the record must not be
        // null. These are copies taken once, so a later change to the record does not show in them
        // by itself.
        maxHealth = BIorF(m_record->MaxHealth());
        health = BIorF(m_record->Health());
        defense = BIorF(m_record->Defense());
        moveSpeed = m_record->MoveSpeed();
        attackTwiceChance = m_record->AttackTwiceChance();
    }

    struct Text {
        float value;
        EnumAttackTextType type;
    };

    BattlingUnit* GetUnitData() const override { return m_record.get(); }
    BattlingPet* GetPetData() const override { return pet.get(); }
    bool IsEnemy() const override { return m_isEnemy; }
    CombatUnitKind GetCombatKind() const override { return m_kind; }
    CombatBattle* GetBattle() const override { return &m_battle; }
    CombatUnit* GetPetOwner() const override { return owner; }
    void SetHealthPreference() override {
        // Only the upper end is clamped: health 120 of 100 becomes 100, while a negative value
        // stays. The refresh is counted either way.
        if (health.f > maxHealth.f) health.f = maxHealth.f;
        ++healthRefreshes;
    }
    void SetDefense() override { ++defenceRefreshes; }
    void CreateAttackText(BIorF value, EnumAttackTextType type) override {
        // Zero and negative values leave no entry, so the list's size counts positive texts only.
        if (value.f > 0) texts.push_back({value.f, type});
    }
    void Pause() override { ++pauses; }
    void PlayReviveAnim() override { ++revives; }
    void PlayShiedAnim() override { shieldShowing = true; }
    void StopShieldAnim() override { shieldShowing = false; }
    bool IsShieldShowing() const override { return shieldShowing; }
    void ComputeVolatileFireShieldDamage() override { ++volatileExplosions; }
    void PlayFireShieldBoom() override { ++booms; }
    void UpdateMagazineSize(float v) override { magazineUpdates.push_back(v); }
    void UpdateReloadBulletNum(float v) override { reloadUpdates.push_back(v); }

    // Hands out the shared handle, so a second unit can be built over the same record and see its
    // changes.
    const std::shared_ptr<BattlingUnit>& Record() const { return m_record; }

    std::vector<Text> texts;
    int healthRefreshes = 0, defenceRefreshes = 0, pauses = 0, revives = 0, volatileExplosions = 0, booms = 0;
    bool shieldShowing = false;
    std::vector<float> magazineUpdates, reloadUpdates;
    std::shared_ptr<BattlingPet> pet;
    CombatUnit* owner = nullptr;

private:
    FakeBattle& m_battle;
    std::shared_ptr<BattlingUnit> m_record;
    bool m_isEnemy;
    CombatUnitKind m_kind;
};

// A unit outside any battle: it fights on CombatBattle::Default(). The battle it is made with is unused.
class LooseUnit : public FakeUnit {
public:
    using FakeUnit::FakeUnit;
    CombatBattle* GetBattle() const override { return nullptr; }
};

}  // namespace Varnel::Testing
