#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Base/HeadlessBattleWorld.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/draw/RenderBackend.h"

namespace plat {
class SkeletonAnimation;
}

// A battle without its controller: the real loop on the virtual clock, the framework modules, every data
// module over the staged content, the real entity module and templates, physics and a camera over the
// battlefield. Units are shown through the entity-facing LevelControl and driven directly.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Frames(int n = 1);
    // Runs frames until `done` or `seconds` of game time have passed; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10.0f);
    void Seconds(float seconds);

    // Shows a hero (character id 1-5) or an enemy (monster id) at (x, y) and waits until it is shown.
    Varnel::EntityUnitLogicBase* ShowHero(int characterId, float x, float y = -2.0f);
    Varnel::EntityUnitLogicBase* ShowEnemy(int monsterId, float x, float y = -2.0f);
    // The hero's companion, sharing its record.
    Varnel::EntityUnitLogicBase* ShowPet(Varnel::EntityUnitLogicBase* hero, float x, float y = -2.0f);
    // A completion that counts how often it ran.
    std::function<void()> Counter(int& count) {
        return [&count] { ++count; };
    }
    // The unit's record, changeable by the test.
    Varnel::BattlingUnit& Record(Varnel::EntityUnitLogicBase* unit) { return *unit->unitData(); }
    int ShownCount(const std::string& logicType) const;
    bool SaveScreenshot(const std::string& name);
    // No defence, evasion, criticals, head shots or pierce, and health to spare: a hit on the unit takes
    // off exactly what it deals, and the unit's own hits are plain.
    void Plain(Varnel::EntityUnitLogicBase* unit);
    // What a skeleton starts playing from now on, in order: "name", or "name*" when it loops.
    const std::vector<std::string>& Watch(plat::SkeletonAnimation* spine);
    // What the skeleton plays now on track 0: "name", "name*" when it loops, "" for nothing.
    static std::string Playing(plat::SkeletonAnimation* spine);
    // The sounds played since the last call (or the set-up), by asset name, in order.
    std::vector<std::string> TakeSounds();
    // The asset name of a sound id ("" for none).
    static std::string SoundName(int soundId);

    Varnel::HeadlessBattleWorld world;
    plat::MainLoop& loop = world.loop();
    Varnel::LevelControl* control = nullptr;
    std::vector<std::unique_ptr<Varnel::BattlingUnit>> records;
    std::vector<std::unique_ptr<Varnel::BattlingPet>> pets;
    std::filesystem::path userDir;
    std::unique_ptr<plat::RenderBackend> backend;

private:
    std::shared_ptr<std::vector<std::string>> m_sounds = std::make_shared<std::vector<std::string>>();
    std::map<plat::SkeletonAnimation*, std::vector<std::string>> m_played;
};
