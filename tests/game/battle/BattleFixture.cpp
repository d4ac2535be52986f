#include "tests/game/battle/BattleFixture.h"

#include <unistd.h>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "platform/core/Random.h"
#include "platform/engine/World.h"
#include "platform/framework/entity/Entity.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/Tween.h"

using namespace Varnel;

void BattleFixture::SetUp() {
    userDir = std::filesystem::temp_directory_path() / ("varnel-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(userDir);
    plat::Random::SeedGlobal(1234);
    HeadlessBattleWorld::Options options;
    options.contentDir = VARNEL_CONTENT_DIR;
    options.userDir = userDir;
    options.cameraSize = 8.0f;
    options.cameraPosition = {0, 0, -10};
    options.cameraBackground = plat::Color{0.36f, 0.62f, 0.85f, 1};
    ASSERT_TRUE(world.SetUp(options)) << "the data modules did not load the staged tables";
    control = LevelControl::Create();
}

void BattleFixture::TearDown() {
    if (control) plat::ReferencePool::Release(control);
    control = nullptr;
    Frames(2);
    plat::Tween::KillAll();
    world.TearDown();
    std::filesystem::remove_all(userDir);
}

void BattleFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Step();
}

bool BattleFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) loop.Step();
    return done();
}

void BattleFixture::Seconds(float seconds) {
    Frames(static_cast<int>(seconds * 60));
}

namespace {
EntityUnitLogicBase* Show(BattleFixture& f, LevelControl* control, int entityId, EntityDataUnit* record,
                          const std::function<void()>& frames) {
    EntityUnitLogicBase* shown = nullptr;
    control->ShowUnitEntity(entityId, record, [&shown](EntityUnitLogicBase* u) { shown = u; });
    for (int i = 0; i < 30 && !shown; ++i) frames();
    (void)f;
    return shown;
}
}  // namespace

EntityUnitLogicBase* BattleFixture::ShowHero(int characterId, float x, float y) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters->GetCharacterData(characterId);
    if (!row) return nullptr;
    records.push_back(std::make_unique<BattlingUnit>(*row));
    auto* record = EntityDataUnit::Create(records.back().get(), false, {x, y, 0}, control);
    return Show(*this, control, row->EntityId(), record, [this] { Frames(1); });
}

EntityUnitLogicBase* BattleFixture::ShowEnemy(int monsterId, float x, float y) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters->GetMonsterData(monsterId);
    if (!row) return nullptr;
    records.push_back(std::make_unique<BattlingUnit>(*row));
    auto* record = EntityDataUnit::Create(records.back().get(), true, {x, y, 0}, control);
    return Show(*this, control, row->EntityId(), record, [this] { Frames(1); });
}

EntityUnitLogicBase* BattleFixture::ShowPet(EntityUnitLogicBase* hero, float x, float y) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters->GetCharacterData(hero->unitId);
    if (!row) return nullptr;
    pets.push_back(std::make_unique<BattlingPet>(*row));
    auto* record = EntityDataUnit::Create(pets.back().get(), hero->unitData(), false, {x, y, 0}, control);
    return Show(*this, control, row->PetEntityId(), record, [this] { Frames(1); });
}

int BattleFixture::ShownCount(const std::string& logicType) const {
    int n = 0;
    for (auto& [id, entity] : control->entityLoader()->GetAllEntities()) {
        if (entity && entity->Logic() && logicType == entity->Logic()->TypeName()) ++n;
    }
    return n;
}

bool BattleFixture::SaveScreenshot(const std::string& name) {
    if (!backend) {
        backend = std::make_unique<plat::SoftwareRenderBackend>();
        plat::World::Instance().SetRenderBackend(backend.get());
        Frames(1);
    }
    const std::filesystem::path dir = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return backend->SaveScreenshot((dir / (name + ".png")).string());
}
