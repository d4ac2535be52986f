// Show-records, kind tables and what a pooled entity must not carry into its next show.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataAttackText.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityAttackText.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDeathUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexx.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexxDog.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"
#include "GameMain/Scripts/Extension/EntityExtension.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/Localization/TextCatalogue.h"
#include "GameMain/Scripts/Utility/FontLoadManage.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

TEST(EntityRecords, CreateGivesTheRecordsOwnFieldsAndTheDefaultPose) {
    EntityData* used = EntityData::Create({1, 2, 3}, 45.0f, {2, 2, 2}, nullptr);
    plat::ReferencePool::Release(used);
    EntityData* again = EntityData::Create(nullptr);
    EXPECT_EQ(again->Position, plat::Vector3::zero());
    EXPECT_EQ(again->RotationZ, 0.0f);
    EXPECT_EQ(again->Scale, plat::Vector3::one()) << "a reused record keeps no old scale";
    plat::ReferencePool::Release(again);
    auto* boom = EntityDataBoomObject::Create(nullptr, {1, 2}, {3, 3, 3});
    EXPECT_EQ(boom->Scale, (plat::Vector3{3, 3, 3})) << "the only projectile record that sets a scale";
    EXPECT_EQ(boom->Position, (plat::Vector3{1, 2, 0}));
    plat::ReferencePool::Release(boom);
}

TEST(EntityRecords, KindTablesHoldTheirEntries) {
    struct Case {
        const EntityDataBallisticObject::KindTable& table;
        std::size_t size;
        EnumEntity sample;
        const char* logic;
    };
    const Case cases[] = {
        {EntityDataBallisticObject::Ballistic2EntityLogic(), 15, EnumEntity::ballistic_rexx,
         "Varnel.EntityBallisticObject"},
        {EntityDataBallisticObject::Boom2EntityLogic(), 3, EnumEntity::ballistic_sunna,
         "Varnel.EntityBoomObject"},
        {EntityDataBallisticObject::FallDown2EntityLogic(), 2, EnumEntity::ballistic_woodie_rainOfArrows,
         "Varnel.EntityFallDown"},
        {EntityDataBallisticObject::Up2EntityLogic(), 1, EnumEntity::ballistic_enemy_9_ranged,
         "Varnel.EntityBallisticUp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.size(), c.size);
        EXPECT_EQ(c.table.at(c.sample), c.logic);
    }
    EXPECT_TRUE(EntityDataBallisticObject::Ballistic2Boom().empty());
    EXPECT_EQ(EntityDataUnit::Unit2EntityLogic().size(), 38u);
    EXPECT_EQ(EntityDataUnit::Unit2EntityLogic().count(EnumEntity::UnitBall), 0u);
    EXPECT_EQ(EntityDataUnit::Unit2EntityLogic().at(EnumEntity::Enemy_10_Boss), "Varnel.EntityUnitRanged");
    EXPECT_TRUE(EntityDataUnit::Pet2EntityLogic().empty());
}

class PooledEntities : public BattleFixture {
protected:
    // The shown combat text of `type`, waited for up to a second; null when none comes up.
    EntityAttackText* ShownText(EnumAttackTextType type) {
        EntityAttackText* text = nullptr;
        RunUntil(
            [&] {
                for (auto& [id, e] : control->entityLoader()->GetAllEntities()) {
                    auto* t = dynamic_cast<EntityAttackText*>(e->Logic());
                    if (t && t->entityDataAttackText && t->attackType == type) text = t;
                }
                return text != nullptr;
            },
            1.0f);
        return text;
    }
};

TEST_F(PooledEntities, AShotTakesTheShootersSpeedOnceAndCarriesNoTargetWithoutOne) {
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    ASSERT_TRUE(hero);
    const float speed = Record(hero).ProjectileSpeed();
    auto* record = EntityDataBallisticObject::Create(200002, *hero->entityDataUnit(), hero->Id(), -1, {0, 0},
                                                     {5, 0}, 5, 10);
    EXPECT_EQ(record->TargetEntityId, -1);
    EXPECT_FLOAT_EQ(record->ProjectileSpeed, speed);
    plat::ReferencePool::Release(record);
}

TEST_F(PooledEntities, AReusedInstanceStartsFreshEachShow) {
    EntityUnitLogicBase* hero = ShowHero(2, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(202, 1.5f);
    ASSERT_TRUE(hero && enemy);
    // A shot shown, hooked and hidden: its handlers and record go with the hide.
    int hits = 0;
    const int kind = static_cast<int>(EnumEntity::ballistic_cowboy);
    control->CreateBallisticEntity(
        kind,
        EntityDataBallisticObject::Create(kind, *hero->entityDataUnit(), hero->Id(), -1, {-2, -1}, {9, -1},
                                          10, 1),
        Counter(hits));
    EntityBallisticObject* shot = nullptr;
    RunUntil([&] {
        for (auto& [id, e] : control->entityLoader()->GetAllEntities()) {
            if (auto* s = dynamic_cast<EntityBallisticObject*>(e->Logic())) shot = s;
        }
        return shot != nullptr;
    });
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->OnHit.Count(), 1u);
    RunUntil([&] { return hits > 0; });
    EXPECT_EQ(hits, 1) << "the shot left the view";
    EXPECT_EQ(shot->OnHit.Count(), 0u) << "no handler survives the hide";
    EXPECT_EQ(shot->entityData(), nullptr) << "the released record is not kept";

    // The gunslinger's alternation and a ranged enemy's salvo count begin again at each show.
    auto* gun = dynamic_cast<EntityUnitCowboy*>(hero);
    gun->isLeftAttack = true;
    auto* ranged = dynamic_cast<EntityUnitRanged*>(enemy);
    ranged->currentAttackCount = 3;
    const int heroId = hero->Id();
    control->HideEntity(heroId);
    control->RemoveUnit(enemy->Id(), true);
    Frames(2);
    for (EntityUnitLogicBase* hidden : {hero, enemy}) {
        EXPECT_EQ(hidden->entityData(), nullptr) << "the released record is not kept";
        EXPECT_EQ(hidden->entityDataUnit(), nullptr);
    }
    EntityUnitLogicBase* hero2 = ShowHero(2, -2.0f);
    EntityUnitLogicBase* enemy2 = ShowEnemy(202, 1.5f);
    ASSERT_EQ(hero2, hero) << "the pooled instance comes back";
    ASSERT_EQ(enemy2, enemy);
    EXPECT_FALSE(gun->isLeftAttack);
    EXPECT_EQ(ranged->currentAttackCount, 0);
    // The hide let go of its animation events: the enemy shown again shoots once per attack.
    Plain(hero2);
    enemy2->targetEntity = hero2;
    const float before = hero2->health.f;
    int done = 0;
    enemy2->PlayAttackAnim(Counter(done), 0, 0);
    RunUntil([&] { return done > 0; });
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(before - hero2->health.f, Record(enemy2).Attack());

    // Shields raised in the last battle are down when the heroes come back.
    auto* shield = dynamic_cast<EntityUnitRexx*>(ShowHero(4, -3.0f));
    ASSERT_TRUE(shield);
    auto* dog = dynamic_cast<EntityUnitRexxDog*>(ShowPet(shield, -2.5f));
    auto* fire = dynamic_cast<EntityUnitSunna*>(ShowHero(5, -1.0f));
    ASSERT_TRUE(dog && fire);
    shield->PlayShiedAnim();
    dog->PlayShiedAnim();
    dog->callOfBeastSpine->gameObject()->SetActive(true);
    fire->dodgeCount = 2;
    fire->fireShiedSpine->gameObject()->SetActive(true);
    fire->fireWave->gameObject()->SetActive(true);
    for (EntityUnitLogicBase* u : std::initializer_list<EntityUnitLogicBase*>{shield, dog, fire})
        control->HideEntity(u->Id());
    Frames(2);
    ASSERT_EQ(ShowHero(4, -3.0f), shield);
    ASSERT_EQ(ShowPet(shield, -2.5f), dog);
    ASSERT_EQ(ShowHero(5, -1.0f), fire);
    EXPECT_FALSE(shield->IsShieldShowing());
    EXPECT_FALSE(dog->IsShieldShowing());
    EXPECT_FALSE(dog->callOfBeastSpine->gameObject()->activeSelf());
    EXPECT_EQ(fire->dodgeCount, 0);
    EXPECT_FALSE(fire->fireShiedSpine->gameObject()->activeSelf());
    EXPECT_FALSE(fire->fireWave->gameObject()->activeSelf());
}

// A unit shown again from the pool takes its chance to strike twice, its kind and its defence badge from the
// record it is shown with, and starts every count, flag and target of its last show afresh.
TEST_F(PooledEntities, AReusedUnitTakesItsNewRecordAndStartsItsCountsAnew) {
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(hero && enemy);
    // What a last battle leaves on it.
    hero->attackTwiceChance = 0.9f;
    hero->isMelee = !Record(hero).IsUnitMelee();
    hero->killedEnemyCount = 4;
    hero->canAttackTwice = true;
    hero->multiAttackNum = 5;
    hero->currentMultiAttackCount = 3;
    hero->ballisticIndex = 2;
    hero->canAttackOnceMore = true;
    hero->isFrozen = true;
    hero->targetEntity = enemy;
    hero->targetEntityId = enemy->Id();
    hero->dicInnerBallistic[enemy->Id()] = true;
    hero->defense = BIorF(0.0f);
    hero->SetDefense();
    ASSERT_FALSE(hero->defenseBar->gameObject()->activeSelf());
    ASSERT_TRUE(hero->dot);
    hero->dot->gameObject()->SetActive(true);  // it burned
    control->HideEntity(hero->Id());
    Frames(2);
    auto row = Data::DataBase::GetModule<Data::DataCharacter>()->GetCharacterData(1);
    ASSERT_TRUE(row);
    records.push_back(std::make_unique<BattlingUnit>(*row));
    BattlingUnit& next = *records.back();
    next.SetAttackTwiceChance(0.25f);
    next.SetDefense(3);
    EntityUnitLogicBase* again = nullptr;
    control->ShowUnitEntity(row->EntityId(), EntityDataUnit::Create(&next, false, {-2, -2, 0}, control),
                            [&again](EntityUnitLogicBase* u) { again = u; });
    ASSERT_TRUE(RunUntil([&] { return again != nullptr; }, 1.0f));
    ASSERT_EQ(again, hero) << "the pooled instance comes back";
    EXPECT_FLOAT_EQ(hero->attackTwiceChance, 0.25f);
    EXPECT_EQ(hero->isMelee, next.IsUnitMelee());
    EXPECT_EQ(hero->killedEnemyCount, 0);
    EXPECT_FALSE(hero->canAttackTwice);
    EXPECT_EQ(hero->multiAttackNum, 2);
    EXPECT_EQ(hero->currentMultiAttackCount, 0);
    EXPECT_EQ(hero->ballisticIndex, 0);
    EXPECT_FALSE(hero->canAttackOnceMore);
    EXPECT_FALSE(hero->isFrozen);
    EXPECT_EQ(hero->targetEntity, nullptr);
    EXPECT_EQ(hero->targetEntityId, -1);
    EXPECT_TRUE(hero->dicInnerBallistic.empty());
    EXPECT_TRUE(hero->defenseBar->gameObject()->activeSelf()) << "the defence badge of the new record";
    EXPECT_EQ(hero->defenceNumText->text(), "3");
    EXPECT_FALSE(hero->dot->gameObject()->activeSelf()) << "no damage-over-time badge";
}

TEST_F(PooledEntities, CombatTextsAreStyledByKindAndHideOnTime) {
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    ASSERT_TRUE(hero);
    struct Case {
        EnumAttackTextType type;
        float value;
        const char* text;
        plat::Color color;
        float life;
    };
    const Case cases[] = {
        {EnumAttackTextType::Normal, 1234, nullptr, EntityAttackText::DamageColor, 1.0f},
        {EnumAttackTextType::Critical, 50, "50!", EntityAttackText::CriticalColor, 1.2f},
        {EnumAttackTextType::Heal, 12, "+12", EntityAttackText::HealColor, 1.0f},
        {EnumAttackTextType::Miss, 1, nullptr, EntityAttackText::SkillColor, 1.2f},
        {EnumAttackTextType::Fury, 1, nullptr, EntityAttackText::SkillColor, 1.0f},
    };
    // Every text, a pooled one coming back after a pop too, shows at the template's size.
    float firstScale = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        hero->CreateAttackText(BIorF(c.value), c.type);
        EntityAttackText* text = ShownText(c.type);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->attackText->color.r, c.color.r);
        if (c.text) {
            EXPECT_EQ(text->attackText->text(), c.text);
        }
        EXPECT_FALSE(text->attackText->text().empty());
        const float scale = text->attackText->transform()->localScale().x;
        if (firstScale == 0) firstScale = scale;
        EXPECT_FLOAT_EQ(scale, firstScale) << "a reused text keeps the template's size";
        const int id = text->Id();
        Seconds(c.life - 0.15f);
        EXPECT_TRUE(control->GetEntity(id)) << "still up just before its end";
        Seconds(0.3f);
        EXPECT_FALSE(control->GetEntity(id)) << "hidden at the end of its sequence";
    }
    hero->CreateAttackText(BIorF(0.0f), EnumAttackTextType::Normal);
    Frames(3);
    EXPECT_EQ(ShownCount("Varnel.EntityAttackText"), 0) << "a value of 0 shows nothing";
}

// A combat word comes from the text catalogue, so it is drawn with the current language's font (the
// template's style kept); a Chinese word in the Latin font would lose its glyphs' look and outline.
TEST_F(PooledEntities, ACombatTextTakesTheCurrentLanguagesFont) {
    FontLoadManage::Fonts().Reset();
    FontLoadManage::Materials().Reset();
    LocalizationText::ResetForTests();
    FontLoadManage::LoadDefaultFontAndMaterial();
    RunUntil([] { return FontLoadManage::IsPreloadReady(); }, 10.0f);
    ASSERT_TRUE(FontLoadManage::IsPreloadReady());
    LocalizationText::SetLocalFontMap();
    auto& package = plat::LocalizationPackage::Instance();
    const int before = package.CurrentLanguage();
    const auto languages = package.Languages();
    TextCatalogue::Load();

    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    ASSERT_TRUE(hero);
    struct Case {
        SupportedLanguages language;
        EnumAttackTextType type;
        const char* font;
    };
    const Case cases[] = {
        {SupportedLanguages::ChineseSimplified, EnumAttackTextType::Miss, "CangErYuMoW04-CN-Min"},
        {SupportedLanguages::ChineseSimplified, EnumAttackTextType::Normal, "CangErYuMoW04-CN-Min"},
        {SupportedLanguages::English, EnumAttackTextType::Block, "MontserratAlternates-Black-11"},
    };
    plat::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        package.SetCurrentLanguage(static_cast<int>(c.language));
        hero->CreateAttackText(BIorF(7.0f), c.type);
        EntityAttackText* text = ShownText(c.type);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->attackText->content().font, FontLoadManage::GetFont(c.font));
        EXPECT_EQ(text->attackText->fontSharedMaterial().name, std::string(c.font) + " dark");
        if (c.type == EnumAttackTextType::Miss) {
            EXPECT_EQ(text->attackText->text(), "未命中") << "the catalogue's word";
        }
        if (c.language == SupportedLanguages::ChineseSimplified && c.type == EnumAttackTextType::Miss) {
            Seconds(0.25f);
            EXPECT_TRUE(SaveScreenshot("battle-text-chinese"));
        }
        Seconds(1.3f);
    }
    EXPECT_EQ(log.Count("font key invalid"), 0);

    package.Configure(languages, static_cast<int>(SupportedLanguages::English));
    package.SetCurrentLanguage(before);
    LocalizationText::ResetForTests();
    FontLoadManage::Fonts().Reset();
    FontLoadManage::Materials().Reset();
}

TEST_F(PooledEntities, AnEntityIdMissingFromTheTableShowsNothing) {
    EntityLoader* loader = control->entityLoader();
    const std::size_t before = loader->GetAllEntities().size();
    loader->ShowEntity(
        123456, "Varnel.EntityAttackText", nullptr,
        EntityDataAttackText::Create(300001, {0, 0}, BIorF(1.0f), nullptr, EnumAttackTextType::Normal));
    Frames(3);
    EXPECT_EQ(loader->GetAllEntities().size(), before);
}

}  // namespace

namespace {

class RealTimeUnits : public BattleFixture {
protected:
    // A real-time unit of `logic` on the first enemy's figure at (0.5, -2), over a record of monster 101 that
    // reaches `range` and strikes critically at `criticalChance` (never by default) by `criticalFactor`;
    // entered into the battle's enemy table.
    EntityUnitLogicBase* ShowRealTime(const std::string& logic, float range, float criticalChance = 0,
                                      float criticalFactor = 0) {
        auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
        records.push_back(std::make_unique<BattlingUnit>(*characters->GetMonsterData(101)));
        records.back()->SetAttackRange(range);
        records.back()->SetCriticalChance(criticalChance);
        if (criticalFactor > 0) records.back()->SetCriticalFactor(criticalFactor);
        auto* record = EntityDataUnit::Create(records.back().get(), true, {0.5f, -2.0f, 0}, control);
        EntityUnitLogicBase* unit = nullptr;
        control->entityLoader()->ShowEntity(
            110001, logic, [&](plat::Entity* e) { unit = dynamic_cast<EntityUnitLogicBase*>(e->Logic()); },
            record);
        if (!RunUntil([&] { return unit != nullptr; }, 1.0f)) return nullptr;
        control->battlingData().enemyUnitsDic.Set(unit->Id(), unit);
        return unit;
    }
    // Adds what `unit`'s body plays now to `seen` when it changed: its name, "*" when looped, and with
    // `scaled` its time scale (" x1").
    static void Sample(EntityUnitLogicBase* unit, std::vector<std::string>& seen, bool scaled = false) {
        plat::TrackEntryHandle e = unit->unitSpine->state().GetCurrent(0);
        std::string now = e ? fmt::format("{}{}", e->name(), e->loop() ? "*" : "") : std::string();
        if (e && scaled) now += fmt::format(" x{}", e->timeScale());
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
};

// The attack cycle of a real-time variant, on an enemy figure: prepare, anticipation, strike (its "atk"
// event strikes the target), recovery, and round again while the target stays in reach.
TEST_F(RealTimeUnits, AWarriorCyclesThroughItsStatesAndStrikesItsTarget) {
    EntityUnitLogicBase* target = ShowHero(1, -1.0f);
    ASSERT_TRUE(target);
    EntityUnitLogicBase* warrior = ShowRealTime("Varnel.EntityUnitWarrior", 5.0f);
    ASSERT_TRUE(warrior);
    warrior->damage = BIorF(7.0f);
    ASSERT_TRUE(warrior->fsm);
    const float before = target->health.f;
    std::set<std::string> states;
    RunUntil(
        [&] {
            states.insert(warrior->fsm->CurrentStateName());
            return states.size() >= 4 && target->health.f <= before - 14;
        },
        5.0f);
    EXPECT_GE(states.size(), 4u) << "prepare, anticipation, strike and recovery";
    EXPECT_LE(target->health.f, before - 14) << "two strikes of 7 (a critical hit is no kill)";
    warrior->Pause();
    const float paused = target->health.f;
    Seconds(1.0f);
    EXPECT_EQ(target->health.f, paused) << "a paused machine stays where it is";
    control->HideEntity(warrior->Id());
    Frames(2);
    EXPECT_EQ(warrior->fsm, nullptr) << "the machine goes with the hide";
}

// The real-time cycle's steps and hits. Out of reach the unit walks ("move", looped); in reach it plays its
// wind-up, strike and recovery once each, in that order, unscaled (no record carries a base attack speed),
// and each strike's "atk" event hits the target once for the unit's damage.
TEST_F(RealTimeUnits, TheCyclePlaysEachStepOnceInOrderAndEachStrikeHitsOnce) {
    EntityUnitLogicBase* target = ShowHero(1, -1.0f);
    ASSERT_TRUE(target);
    Plain(target);
    EntityUnitLogicBase* warrior = ShowRealTime("Varnel.EntityUnitWarrior", 0.1f);
    ASSERT_TRUE(warrior);
    BattlingUnit& r = Record(warrior);
    warrior->damage = BIorF(7.0f);
    std::vector<std::string> seen;
    auto sample = [&] { Sample(warrior, seen, true); };
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        sample();
    }
    EXPECT_EQ(seen.back(), "move* x1") << "out of reach";
    EXPECT_EQ(target->health.f, 1e6f);
    r.SetAttackRange(5.0f);
    seen.clear();
    const float before = target->health.f;
    RunUntil(
        [&] {
            sample();
            return std::count(seen.begin(), seen.end(), "anticipation x1") == 3;
        },
        3.0f);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"move* x1", "anticipation x1", "atk x1", "recovery x1",
                                        "anticipation x1", "atk x1", "recovery x1", "anticipation x1"}));
    EXPECT_EQ(before - target->health.f, 14.0f) << "two strikes of 7";
    control->HideEntity(warrior->Id());
    Frames(2);
    EXPECT_EQ(warrior->unitData(), nullptr) << "a hidden unit lets go of its record";
    EXPECT_EQ(warrior->targetEntity, nullptr);
}

// A brick takes a unit's parts from its figure (the base set-up) and has no attack: with a target in reach
// its machine never gets past the wind-up, and the target takes nothing.
TEST_F(RealTimeUnits, ABrickHasAUnitsPartsAndNeverStrikes) {
    EntityUnitLogicBase* target = ShowHero(1, -1.0f);
    ASSERT_TRUE(target);
    Plain(target);
    EntityUnitLogicBase* brick = ShowRealTime("Varnel.EntityBrick", 5.0f);
    ASSERT_TRUE(brick);
    brick->damage = BIorF(7.0f);
    EXPECT_NE(brick->unitSpine, nullptr) << "the figure's body";
    Seconds(2.0f);
    ASSERT_TRUE(brick->fsm);
    EXPECT_NE(brick->fsm->CurrentStateName().find("UnitAnticipationState"), std::string::npos)
        << brick->fsm->CurrentStateName();
    EXPECT_EQ(target->health.f, 1e6f);
    control->HideEntity(brick->Id());
    Frames(2);
}

// A strike that has not struck yet stops when its target leaves reach, and the unit walks again; a strike
// whose "atk" event has counted plays on to its recovery. (The healer keeps the target it is given, strikes
// nothing and stops with the base strike's stop.)
TEST_F(RealTimeUnits, AStrikeStopsWhenItsTargetLeavesReachOnlyBeforeItsEvent) {
    EntityUnitLogicBase* target = ShowHero(1, -1.0f);
    ASSERT_TRUE(target);
    EntityUnitLogicBase* healer = ShowRealTime("Varnel.EntityUnitHealer", 5.0f);
    ASSERT_TRUE(healer);
    BattlingUnit& r = Record(healer);
    healer->targetEntity = target;
    std::vector<std::string> seen;
    auto sample = [&] { Sample(healer, seen); };
    ASSERT_TRUE(RunUntil(
        [&] {
            sample();
            return seen.back() == "atk";
        },
        3.0f));
    r.SetAttackRange(0.1f);  // before the event at 0.1 s
    Frames(1);
    sample();
    EXPECT_EQ(seen.back(), "move*") << "the strike stops in the frame its target leaves";
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        sample();
    }
    EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()),
              (std::vector<std::string>{"atk", "move*"}));
    seen.clear();
    r.SetAttackRange(5.0f);
    ASSERT_TRUE(RunUntil(
        [&] {
            sample();
            return healer->atkEventCount > 0;
        },
        3.0f));
    r.SetAttackRange(0.1f);
    RunUntil(
        [&] {
            sample();
            return seen.back() == "move*";
        },
        3.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"move*", "anticipation", "atk", "recovery", "move*"}));
    control->HideEntity(healer->Id());
    Frames(2);
}

}  // namespace

namespace {

class DeathEffect : public BattleFixture {};

// The puff where a unit fell: shown, it throws its dust afresh and plays its body's one animation (frozen
// while paused), hides when that ends, and hidden its dust stops and clears and it keeps no record.
TEST_F(DeathEffect, ThePuffThrowsItsDustPlaysOnceAndHidesClean) {
    control->CreateDeathUnitEntity(plat::Vector2{1.0f, -2.0f});
    EntityDeathUnit* puff = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto& [id, e] : control->entityLoader()->GetAllEntities())
                if (auto* d = e ? dynamic_cast<EntityDeathUnit*>(e->Logic()) : nullptr) puff = d;
            return puff != nullptr;
        },
        1.0f));
    ASSERT_TRUE(puff->deadSpine && puff->puffParticles);
    EXPECT_TRUE(puff->puffParticles->isPlaying());
    EXPECT_EQ(Playing(puff->deadSpine), "animation");
    puff->Pause();
    EXPECT_EQ(puff->deadSpine->timeScale(), 0.0f);
    Seconds(3.0f);
    EXPECT_EQ(ShownCount("Varnel.EntityDeathUnit"), 1) << "a paused puff stays";
    puff->Resume(1);
    ASSERT_TRUE(RunUntil([&] { return ShownCount("Varnel.EntityDeathUnit") == 0; }, 3.0f));
    Frames(1);
    EXPECT_FALSE(puff->gameObject()->activeSelf());
    EXPECT_FALSE(puff->puffParticles->IsAlive()) << "its dust stopped and cleared";
    EXPECT_EQ(puff->EntityDataDeathUnit, nullptr);
}

// Each strike of the warrior takes off exactly its damage (never a head shot); a critical one, at a chance of
// 100 %, twice the damage times the critical factor.
TEST_F(RealTimeUnits, AWarriorsStrikeDealsItsDamageAndACriticalOneTwiceItTimesTheFactor) {
    EntityUnitLogicBase* target = ShowHero(1, -1.0f);
    ASSERT_TRUE(target);
    Plain(target);
    for (auto [chance, each] : {std::pair{0.0f, 7.0f}, std::pair{100.0f, 7.0f * 2 * 1.5f}}) {
        SCOPED_TRACE(chance);
        EntityUnitLogicBase* warrior = ShowRealTime("Varnel.EntityUnitWarrior", 5.0f, chance, 1.5f);
        ASSERT_TRUE(warrior);
        warrior->damage = BIorF(7.0f);
        std::vector<float> drops;
        float last = target->health.f;
        RunUntil(
            [&] {
                if (target->health.f != last) drops.push_back(last - target->health.f);
                last = target->health.f;
                return drops.size() >= 2;
            },
            5.0f);
        ASSERT_GE(drops.size(), 2u);
        for (float d : drops) EXPECT_FLOAT_EQ(d, each);
        control->battlingData().enemyUnitsDic.Remove(warrior->Id());
        control->HideEntity(warrior->Id());
        Frames(2);
    }
}

}  // namespace
