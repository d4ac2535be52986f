/*
 * Boots a headless world for each test, shows units in it and steps its loop by hand, so a test
 * decides how many frames pass. Showing a unit goes from table row to a record the fixture keeps,
 * then to entity data pointing at that record, then through the level control until its callback
 * delivers the unit. Started sounds and animations are noted in lists the test reads back. The
 * records are members, so they still exist while TearDown takes the world apart.
 */
#include "tests/game/battle/BattleFixture.h"

#include <unistd.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Framework/DataSound.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "platform/core/Random.h"
#include "platform/engine/World.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/render/SoftwareRenderBackend.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/Tween.h"

using namespace Varnel;

namespace {
// Keeps the name of every sound the battle starts; none of them ever occupies its group.
class SoundRecorder : public plat::AudioBackend {
public:
    // The list is shared with the fixture, which reads and empties it while the sound module holds
    // this back end.
    explicit SoundRecorder(std::shared_ptr<std::vector<std::string>> played) : m_played(std::move(played)) {}
    int Start(const Play& play, std::string&) override {
        // Keeps the bare file name: a path ending in "hit.wav" is noted as "hit".
        m_played->push_back(std::filesystem::path(play.filePath).stem().string());
        return ++m_handles;
    }
    void Stop(int, float) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }

private:
    std::shared_ptr<std::vector<std::string>> m_played;
    int m_handles = 0;
};
}  // namespace

void BattleFixture::SetUp() {
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, so it is cleared before use as well as after.
    userDir = std::filesystem::temp_directory_path() / ("varnel-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(userDir);
    // Seeded before the world starts, so that draws from the global source during set-up repeat
    // from run to run too.
    plat::Random::SeedGlobal(1234);
    HeadlessBattleWorld::Options options;
    options.contentDir = VARNEL_CONTENT_DIR;
    options.userDir = userDir;
    options.cameraSize = 8.0f;
    options.cameraPosition = {0, 0, -10};
    options.cameraBackground = plat::Color{0.36f, 0.62f, 0.85f, 1};
    options.withDataComponent = true;  // the sound table
    // A failure here leaves SetUp at once with control still null. TearDown runs all the same,
    // which is why it checks the pointer before releasing it.
    ASSERT_TRUE(world.SetUp(options)) << "the data modules did not load the staged tables";
    plat::SoundModule* sound = GameEntry::Sound();
    ASSERT_TRUE(sound);
    for (const auto& group : Data::DataBase::GetModule<Data::DataSound>()->GetAllSoundGroupData())
        sound->AddSoundGroup(group->Name(), group->AvoidBeingReplacedBySamePriority(), group->Mute(),
                             group->Volume(), group->SoundAgentCount());
    sound->SetBackend(std::make_shared<SoundRecorder>(m_sounds));
    control = LevelControl::Create();
}

void BattleFixture::TearDown() {
    if (control) plat::ReferencePool::Release(control);
    control = nullptr;
    // Gives the loop two steps after the level control is released, while the world is still up,
    // before sounds, tweens and the world itself are taken down.
    Frames(2);
    if (plat::SoundModule* sound = GameEntry::Sound()) sound->SetBackend(nullptr);
    plat::Tween::KillAll();
    world.TearDown();
    std::filesystem::remove_all(userDir);
}

void BattleFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Step();
}

bool BattleFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    // Counts 60 steps to a second, so the default 10 s allows 600. The condition is tested before
    // each step, so one that already holds costs no frame, and once more at the end, so one met by
    // the last step still counts.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) loop.Step();
    return done();
}

void BattleFixture::Seconds(float seconds) {
    // The fraction is cut off: 0.5 s is 30 frames, and anything under a sixtieth of a second is
    // none.
    Frames(static_cast<int>(seconds * 60));
}

namespace {
// The stepping comes in as a function because Frames is protected and out of reach of a free
// function. It waits at most 30 frames and answers null if the unit has not been shown by then.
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
    // Each record has its own heap block, so the raw pointer given to the entity data stays good
    // when the vector grows.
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
    // The companion has no id of its own here: the hero's character row supplies both its record
    // and, through PetEntityId, the entity to show.
    auto row = characters->GetCharacterData(hero->unitId);
    if (!row) return nullptr;
    pets.push_back(std::make_unique<BattlingPet>(*row));
    auto* record = EntityDataUnit::Create(pets.back().get(), hero->unitData(), false, {x, y, 0}, control);
    return Show(*this, control, row->PetEntityId(), record, [this] { Frames(1); });
}

int BattleFixture::ShownCount(const std::string& logicType) const {
    int n = 0;
    for (auto& [id, entity] : control->entityLoader()->GetAllEntities()) {
        // Compares the full type name, such as "Varnel.EntityDeathUnit", so a type derived from it
        // is not counted. Entities without logic are skipped.
        if (entity && entity->Logic() && logicType == entity->Logic()->TypeName()) ++n;
    }
    return n;
}

bool BattleFixture::SaveScreenshot(const std::string& name) {
    // The renderer is made on the first picture, so tests that take none do without it. The extra
    // frame gives it something to save; later pictures use the frames already stepped.
    if (!backend) {
        backend = std::make_unique<plat::SoftwareRenderBackend>();
        plat::World::Instance().SetRenderBackend(backend.get());
        Frames(1);
    }
    const std::filesystem::path dir = std::filesystem::path(VARNEL_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return backend->SaveScreenshot((dir / (name + ".png")).string());
}

void BattleFixture::Plain(EntityUnitLogicBase* unit) {
    BattlingUnit& r = *unit->unitData();
    r.SetDefense(0);
    r.SetEvasion(0);
    r.SetCriticalChance(0);
    r.SetHeadShotChance(0);
    r.SetArmorPierceChance(0);
    r.SetMaxHealth(1e6f);
    // The unit carries its own defence and health beside the record's values, so both sides have
    // to be set.
    unit->defense = BIorF(0.0f);
    unit->maxHealth = unit->health = BIorF(1e6f);
}

const std::vector<std::string>& BattleFixture::Watch(plat::SkeletonAnimation* spine) {
    // Watching a skeleton again returns the same list without a second binding, which would note
    // every start twice. Map entries do not move as others are added, so the pointer held by the
    // handler stays valid. A null skeleton gets a list that stays empty.
    auto [it, added] = m_played.try_emplace(spine);
    if (added && spine) {
        std::vector<std::string>* played = &it->second;
        spine->state().Start.Bind(
            this, [played](plat::TrackEntry& e) { played->push_back(e.loop() ? e.name() + "*" : e.name()); });
    }
    return it->second;
}

std::string BattleFixture::Playing(plat::SkeletonAnimation* spine) {
    const plat::TrackEntryHandle entry = spine ? spine->state().GetCurrent(0) : nullptr;
    if (!entry) return "";
    return entry->loop() ? entry->name() + "*" : entry->name();
}

std::vector<std::string> BattleFixture::TakeSounds() {
    std::vector<std::string> taken = std::move(*m_sounds);
    // A moved-from vector has no promised content, so it is cleared explicitly. The vector object
    // itself is kept because the recorder goes on writing to it.
    m_sounds->clear();
    return taken;
}

std::string BattleFixture::SoundName(int soundId) {
    auto row = Data::DataBase::GetModule<Data::DataSound>()->GetSoundDataBySoundId(soundId);
    // Cuts the path down just as the recorder does, so the result can be compared directly with an
    // entry of TakeSounds.
    return row ? std::filesystem::path(row->AssetPath()).stem().string() : "";
}
