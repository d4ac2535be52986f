/*
 * Stages a running fight without a window, so a benchmark only has to construct the object and
 * step its loop. Construction brings the world up, places the backdrop and spawns the units,
 * stepping the loop along the way until they appear. After that the caller drives the frames: it
 * tops up shots or raises combat texts, then steps or renders. The unit records are owned here and
 * handed to the entities as raw pointers, so they have to last until the world is torn down.
 */
#pragma once

// The busiest battle frame the content makes (shared by the battle and frame-budget benchmarks).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameMain/Scripts/Base/HeadlessBattleWorld.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Entity/EnumAttackTextType.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/TemplateReader.h"
#include "platform/framework/entity/Entity.h"

namespace bench {

using namespace Varnel;

// The busiest battle frame the content makes: the hero and its companion against the largest wave, each
// enemy shown with its own figure, and a dozen shots in the air kept topped up.
class CrowdedBattle {
public:
    static constexpr const char* SceneName = "BattleBg/Bg_013";
    CrowdedBattle() {
        plat::Log::SetLevel(plat::LogLevel::Error);
        // The process id keeps benchmarks running at the same time out of each other's directory.
        // Two instances in one process would get the same path, so they must live one after the
        // other.
        userDir =
            std::filesystem::temp_directory_path() / ("varnel-bench-battle-" + std::to_string(::getpid()));
        HeadlessBattleWorld::Options options;
        options.contentDir = VARNEL_CONTENT_DIR;
        options.userDir = userDir;
        options.cameraSize = 6.0f;
        world.SetUp(options);
        control = LevelControl::Create();
        // The busiest chapter scene behind the fight, as a battle shows it.
        if (!plat::TemplateReader::Instantiate(AssetUtility::GetPrefabAsset(SceneName), nullptr))
            plat::Log::Error("The battle scene '{}' could not be placed.", SceneName);
        Spawn();
    }
    // The control goes back to the pool while the world is still up, and the directory is removed
    // only after the teardown. The records and the pet are members, so they are destroyed after
    // this body and outlast the entities that point at them.
    ~CrowdedBattle() {
        plat::ReferencePool::Release(control);
        world.TearDown();
        std::filesystem::remove_all(userDir);
    }

    // The monsters of the wave row with the most of them.
    std::vector<int> LargestWave() const {
        // These ids stand in when there is no wave table. Only a strictly longer list replaces
        // them, so a wave of three or fewer never does, and among equal waves the first wins.
        std::vector<int> best{101, 102, 103};
        auto* waves = Data::DataBase::GetModule<Data::DataWave>();
        if (!waves) return best;
        for (const auto& wave : waves->GetAllWaveData()) {
            if (!wave) continue;
            std::vector<int> ids;
            std::stringstream cells(wave->Monster());
            // Empty cells are dropped: "101||103" yields two ids.
            for (std::string cell; std::getline(cells, cell, '|');) {
                if (!cell.empty()) ids.push_back(std::atoi(cell.c_str()));
            }
            if (ids.size() > best.size()) best = ids;
        }
        return best;
    }

    void Spawn() {
        auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
        auto heroRow = characters->GetCharacterData(4);
        records.push_back(std::make_unique<BattlingUnit>(*heroRow));
        hero = Show(heroRow->EntityId(),
                    EntityDataUnit::Create(records.back().get(), false, {-2.4f, -2.2f, 0}, control));
        // The pet is kept outside the records, so the last record is still the hero's when the
        // pet's data takes it as second argument.
        pet = std::make_unique<BattlingPet>(*heroRow);
        Show(heroRow->PetEntityId(),
             EntityDataUnit::Create(pet.get(), records.back().get(), false, {-1.4f, -2.8f, 0}, control));
        // Position and index advance only for ids that have a row, so an unknown id leaves no gap.
        // The first three enemies stand at (-0.4, -1.6), (0.3, -2.2) and (1.0, -1.6).
        float x = -0.4f;
        int i = 0;
        for (int id : LargestWave()) {
            auto row = characters->GetMonsterData(id);
            if (!row) continue;
            records.push_back(std::make_unique<BattlingUnit>(*row));
            if (EntityUnitLogicBase* enemy =
                    Show(row->EntityId(),
                         EntityDataUnit::Create(records.back().get(), true,
                                                {x, -1.6f - 0.6f * static_cast<float>(i % 2), 0}, control)))
                enemies.push_back(enemy);
            x += 0.7f;
            ++i;
        }
        for (int f = 0; f < 30; ++f) loop.Step();
    }

    // Steps the whole battle until the callback delivers the unit, so units shown earlier are
    // already running meanwhile. Gives null if nothing arrives within 30 steps.
    EntityUnitLogicBase* Show(int entityId, EntityDataUnit* record) {
        EntityUnitLogicBase* shown = nullptr;
        control->ShowUnitEntity(entityId, record, [&shown](EntityUnitLogicBase* u) { shown = u; });
        for (int f = 0; f < 30 && !shown; ++f) loop.Step();
        return shown;
    }

    // Shots that can hit no one cross the field; a new one replaces each that leaves.
    void TopUpShots(int inFlight) {
        int shots = 0;
        for (auto& [id, entity] : control->entityLoader()->GetAllEntities()) {
            if (entity && entity->Logic() &&
                std::string(entity->Logic()->TypeName()) == "Varnel.EntityBallisticObject")
                ++shots;
        }
        for (; shots < inFlight && hero; ++shots) {
            // The height follows the running count, not the lane that came free: with 11 in flight
            // the next shot gets 11 % 8 = 3, so y = -2.15.
            const float y = -2.6f + 0.15f * static_cast<float>(shots % 8);
            const int kind = static_cast<int>(EnumEntity::ballistic_rexx);
            control->CreateBallisticEntity(
                kind,
                EntityDataBallisticObject::Create(kind, *hero->entityDataUnit(), hero->Id(), -1, {-2.0f, y},
                                                  {8.0f, y}, 10, 1),
                nullptr);
        }
    }

    // A damage number over every enemy and a heal over the hero, as a volley of hits shows them.
    void ShowCombatTexts() {
        int n = 0;
        for (EntityUnitLogicBase* enemy : enemies) {
            const auto type = n % 3 == 0 ? EnumAttackTextType::Critical : EnumAttackTextType::Normal;
            enemy->CreateAttackText(BIorF(1234 + 111 * n), type);
            ++n;
        }
        if (hero) hero->CreateAttackText(BIorF(250), EnumAttackTextType::Normal);
    }

    HeadlessBattleWorld world;
    // Bound from the world, which must therefore stay declared above it.
    plat::MainLoop& loop = world.loop();
    LevelControl* control = nullptr;
    EntityUnitLogicBase* hero = nullptr;
    std::vector<EntityUnitLogicBase*> enemies;
    // Held by pointer so that growth of the vector does not move a record an entity refers to.
    std::vector<std::unique_ptr<BattlingUnit>> records;
    std::unique_ptr<BattlingPet> pet;
    std::filesystem::path userDir;
};

}  // namespace bench
