// The damage pipeline: hits per second of a hero with ten cards on a wave of enemies, beside the same
// arithmetic on plain floats. The ratio is the cost of BIorF, the effect tables and the unit surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Data/Character/MonsterData.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Log.h"
#include "tests/support/TableRows.h"

using namespace Varnel;

namespace {

// A battle whose delayed calls run at once and whose broadcasts go nowhere.
class BenchBattle : public CombatBattle {
public:
    // The seed matches the generators of the two plain loops below, and being fixed it gives
    // repeated runs the same sequence of draws.
    plat::Random random{7};
    // Borrowed pointers: the benchmark's wave vector owns the units.
    std::vector<CombatUnit*> enemies;
    plat::Random& GetRandom() override { return random; }
    // The action finishes before this returns, so whatever a hit schedules is timed within that
    // hit.
    void DelayedCall(CombatUnit*, float, std::function<void()> action) override { action(); }
    std::vector<CombatUnit*> GetEnemyUnits() override { return enemies; }
    void OnEnemyHealthChanged(float, float) override {}
};

class BenchUnit : public CombatUnit {
public:
    BenchUnit(BenchBattle& battle, BattlingUnit record, bool isEnemy)
        : m_battle(battle), m_record(std::move(record)), m_isEnemy(isEnemy) {
        // Reads m_record and not the parameter, which has already been moved from by the time the
        // body runs.
        maxHealth = health = BIorF(m_record.MaxHealth());
        defense = BIorF(m_record.Defense());
    }
    BattlingUnit* GetUnitData() const override { return &m_record; }
    bool IsEnemy() const override { return m_isEnemy; }
    CombatBattle* GetBattle() const override { return &m_battle; }

private:
    // Held by reference, so the battle must be declared before its units and outlive them.
    BenchBattle& m_battle;
    // Mutable because the const GetUnitData hands out a non-const pointer to it.
    mutable BattlingUnit m_record;
    bool m_isEnemy;
};

constexpr int kWave = 10;
// Large enough that an enemy takes over two million critical hits of 432 to use it up.
constexpr float kEnemyHealth = 1e9f;

void BM_DamagePipelineHits(benchmark::State& state) {
    plat::Log::SetLevel(plat::LogLevel::Error);
    BenchBattle battle;
    BenchUnit hero(battle,
                   BattlingUnit(Data::CharacterData(TableRows::Make<DRCharactor>(
                       {{"Id", 1}, {"ATK", 100}, {"DEF", 10}, {"HP", 5000}, {"CRD", 2}}))),
                   false);
    using Data::EnumCard;
    // The plain loops carry these cards folded into constants: 15 + 30 gives the 1.45 on attack,
    // 100 on top of CRD 2 gives the critical factor 3, and 25 on 5000 HP gives 6250. Change a
    // value here and there together, or the ratio compares different work.
    const std::pair<EnumCard, float> cards[] = {
        {EnumCard::ATTACK_15, 15},         {EnumCard::ATTACK_30, 30},  {EnumCard::CRITCHANCE_10, 10},
        {EnumCard::CRITDAMAGE_100, 100},   {EnumCard::LIFESTEAL_5, 5}, {EnumCard::DEFENSE_1, 1},
        {EnumCard::BOOSTATKNEXTROUND, 20}, {EnumCard::HEADSHOT, 5},    {EnumCard::DAMAGEREDUCTION, 10},
        {EnumCard::MAXHEALTH_25, 25},
    };
    for (const auto& [card, value] : cards) hero.ChangeBattlingEffectValue(card, value);
    // Units are held by pointer so that their addresses, kept in battle.enemies, survive the
    // vector's growth.
    std::vector<std::unique_ptr<BenchUnit>> wave;
    for (int i = 0; i < kWave; ++i) {
        wave.push_back(std::make_unique<BenchUnit>(
            battle,
            BattlingUnit(Data::MonsterData(TableRows::Make<DRMonster>(
                {{"Id", 1}, {"ATK", 10}, {"DEF", 30}, {"HP", kEnemyHealth}, {"Type", 1}}))),
            true));
        battle.enemies.push_back(wave.back().get());
    }
    int next = 0;
    for (auto _ : state) {
        // Read afresh for each hit, so the attack lookup is part of the measured cost.
        BIorF damage(hero.GetUnitData()->Attack());
        wave[next]->ReceiveMeleeDamage(damage, &hero, nullptr, false);
        benchmark::DoNotOptimize(damage);
        next = (next + 1) % kWave;
    }
    // One iteration is one hit, which makes items per second hits per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DamagePipelineHits);

// The same stages on plain floats: next-wave boost, defence, evasion and critical draws, rounding, life
// steal, the health change and the summed enemy health.
void BM_PlainFloatHits(benchmark::State& state) {
    plat::Random random(7);
    const float attack = 100 * 1.45f, boost = 0.2f, critChance = 0.1f, critFactor = 3, lifeSteal = 0.05f;
    // Starts below the maximum so that life steal has room: a normal hit heals 0.05 * 144 = 7.2,
    // and the cap is reached after some 313 of them.
    float heroHealth = 4000, heroMax = 6250;
    std::vector<float> health(kWave, kEnemyHealth);
    const float defense = 30;
    int next = 0;
    for (auto _ : state) {
        float d = attack;
        (void)(random.ValueInclusive() < 0);  // armour pierce draw
        d = d * (1 + boost);
        // When defence would absorb the whole hit, 23.3% of it still lands. Here 145 * 1.2 = 174,
        // less 30, leaves 144.
        d = d - defense <= 0 ? d * 0.233f : std::max(0.0f, d - defense);
        if (random.ValueInclusive() > 0) {  // evasion draw against a chance of 0
            // A critical turns 144 into 432 and skips the life steal, which belongs to the normal
            // branch.
            if (random.ValueInclusive() <= critChance) {
                d = std::ceil(d * critFactor);
            } else {
                d = std::ceil(d);
                heroHealth = std::min(heroMax, heroHealth + lifeSteal * d);
            }
            health[next] -= d;
        }
        // Summed over the whole wave on each iteration, even after an evaded hit, so this cost
        // grows with kWave.
        float sum = 0;
        for (float h : health) sum += h;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(heroHealth);
        next = (next + 1) % kWave;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainFloatHits);

// The same arithmetic again on BIorF values, without the unit surface: the share of BIorF in the pipeline.
void BM_BIorFHits(benchmark::State& state) {
    plat::Random random(7);
    const float attack = 100 * 1.45f, boost = 0.2f, critChance = 0.1f, critFactor = 3, lifeSteal = 0.05f;
    BIorF heroHealth(4000.0f);
    const float heroMax = 6250;
    std::vector<BIorF> health(kWave, BIorF(kEnemyHealth));
    const BIorF defense(30.0f);
    int next = 0;
    for (auto _ : state) {
        BIorF d(attack);
        (void)(random.ValueInclusive() < 0);
        d = BIorF(d.f) * BIorF(1 + boost);
        // The factor of 1 changes no value but adds a BIorF multiplication; with 174 against 30
        // the subtraction branch is the one taken.
        d = d.f - defense.f <= 0 ? d * (BIorF(0.233f) * BIorF(1.0f)) : BIorF(std::max(0.0f, d.f - defense.f));
        if (random.ValueInclusive() > 0) {
            if (random.ValueInclusive() <= critChance) {
                d *= BIorF(critFactor);
                // Rounding works on the raw float, after the multiplication, in the same order as
                // the plain loop.
                d.f = std::ceil(d.f);
            } else {
                d.f = std::ceil(d.f);
                heroHealth = BIorF(std::min(heroMax, heroHealth.f + lifeSteal * d.f));
            }
            health[next] = health[next] - d;
        }
        float sum = 0;
        for (const BIorF& h : health) sum += h.f;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(heroHealth);
        next = (next + 1) % kWave;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BIorFHits);

}  // namespace
