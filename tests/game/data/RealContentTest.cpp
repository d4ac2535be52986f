/*
 * Runs the game's data modules over the staged content and checks that the real tables load, agree
 * with one another and are released again. The fixture builds the modules, PreloadAll drives the
 * registry until their tables have arrived, and LoadAllData then makes the records that the tests
 * query. That order matters: lookups and FieldedMonsters need both steps done first. The later
 * tests carry the ids further, into battle records, effect handlers and entity logic, so a bad
 * cell in the design data fails here and not in play.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/DataModuleOrder.h"
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Framework/DataEntity.h"
#include "GameMain/Scripts/Data/Framework/DataItem.h"
#include "GameMain/Scripts/Data/Framework/DataScene.h"
#include "GameMain/Scripts/Data/Framework/DataSound.h"
#include "GameMain/Scripts/Data/Framework/DataUI.h"
#include "GameMain/Scripts/Data/Guide/DataGuide.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/DataTable/DREquipQualityAttr.h"
#include "GameMain/Scripts/DataTable/DREquipSuit.h"
#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/event/EventPool.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

// Every data module of the game, in the data component's order, over the staged content tree.
class RealContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The result is dropped on purpose: the call is there to have the event pool in the
        // registry before the data modules are set up.
        registry.Get<plat::EventPool>();
        registry.Get<plat::DataTableManager>().SetContentRoot(VARNEL_CONTENT_DIR);
        auto& manager = registry.Get<IDataManager>();
        // Modules are made by their registered names and added in the order of the list, which is
        // the order the game uses.
        for (const char* name : kDataModuleOrder) manager.AddData(plat::TypeRegistry::Create<::Data>(name));
        // The profile starts from its default: no save file is read or written here.
        saveDir = std::filesystem::temp_directory_path() / ("varnel-data-test-" + std::to_string(::getpid()));
        // Set ahead of InitAllData, so that the player module already has its private path when it
        // is initialised.
        manager.GetData<DataPlayer>()->SetSavePath(saveDir / "userData.sav");
        manager.InitAllData();
    }
    void TearDown() override {
        // The registry goes down first, so that nothing in it still uses the directory when it is
        // deleted. remove_all accepts a directory that was never made.
        registry.Shutdown();
        std::filesystem::remove_all(saveDir);
    }

    // The cast is unchecked. It holds as long as each class named in kDataModuleOrder derives from
    // DataBase; a module that does not would be undefined behaviour here.
    std::vector<DataBase*> Modules() {
        std::vector<DataBase*> result;
        for (::Data* module : registry.Get<IDataManager>().GetAllData())
            result.push_back(static_cast<DataBase*>(module));
        return result;
    }

    // Every module requests its tables; true once all have arrived.
    bool PreloadAll() {
        auto tableModules = Modules();
        registry.Get<IDataManager>().PreLoadAllData();
        auto ready = [&] {
            for (auto* module : tableModules)
                if (!module->IsPreloadReady()) return false;
            return true;
        };
        // Tables arrive while the registry is updated, so frames are simulated until all are in.
        // The limit of 300 frames at 1/60 s is five simulated seconds, which turns a table that
        // never comes into a failed test instead of a hang.
        for (int frame = 0; frame < 300 && !ready(); ++frame) registry.Update(1.f / 60, 1.f / 60);
        // Asked once more because the loop can also end by running out of frames.
        return ready();
    }

    // Every monster id that a wave of the ten chapters fields.
    static std::set<int> FieldedMonsters() {
        // Needs the wave module loaded. A cell may list several ids separated by '|', and the set
        // keeps each id once however many waves use it. std::stoi throws on a part that is not a
        // number, so such a cell fails the calling test.
        auto* wave = DataBase::GetModule<DataWave>();
        std::set<int> monsters;
        for (int chapter = 1; chapter <= 10; ++chapter) {
            for (int waveId = 1; waveId <= wave->GetEachChapterWaveCount(chapter); ++waveId) {
                for (const auto& row : wave->GetWaveDataByWaveId(waveId, chapter)) {
                    for (const std::string& cell : CellText::Split(row->Monster(), '|'))
                        monsters.insert(std::stoi(cell));
                }
            }
        }
        return monsters;
    }

    plat::ModuleRegistry registry;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    std::filesystem::path saveDir;
};

TEST_F(RealContentTest, AllTablesLoadIntoTheirModulesAndJoin) {
    // Checked first, so that a build without staged tables fails with a clear message and not with
    // hundreds of failed lookups.
    ASSERT_TRUE(
        std::filesystem::exists(std::string(VARNEL_CONTENT_DIR) + "/Assets/GameMain/DataTables/Card.bytes"))
        << "the staged content has no compiled tables";
    // Capturing starts before the preload and lasts to the end of the test, so the last check also
    // covers errors logged by the lookups in between.
    plat::LogCapture log;
    auto tableModules = Modules();
    ASSERT_EQ(tableModules.size(), std::size(kDataModuleOrder));
    ASSERT_TRUE(PreloadAll());
    EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "Can not load data table"));

    // A set, because an asset that two modules request must count once.
    std::set<std::string> requested;
    for (auto* module : tableModules)
        for (const auto& [asset, loaded] : module->LoadedFlags()) requested.insert(asset);
    // Adding or dropping a table in any module changes this number.
    EXPECT_EQ(requested.size(), 46u);

    ASSERT_NO_THROW(registry.Get<IDataManager>().LoadAllData());
    EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "names no PoolParam row"));

    // What the code names by id exists.
    auto* sound = DataBase::GetModule<DataSound>();
    // The ids have to be continuous: one gap between 2001 and 2084 fails, and the message gives
    // the id.
    for (int id = 2001; id <= 2084; ++id) EXPECT_NE(sound->GetSoundDataBySoundId(id), nullptr) << id;
    std::set<std::string> groups;
    for (const auto& group : sound->GetAllSoundGroupData()) groups.insert(group->Name());
    EXPECT_EQ(groups, (std::set<std::string>{"Music", "SFX", "SFX/UI"}));
    EXPECT_EQ(DataBase::GetModule<DataScene>()->GetSceneData(2)->Procedure(), "ProcedureLevel");
    for (int id : {102, 104, 105, 108, 110, 134, 146})
        EXPECT_NE(DataBase::GetModule<DataUI>()->GetUIData(id), nullptr) << id;
    for (int id : {100001, 100002, 110001, 200002, 300001, 300003})
        EXPECT_NE(DataBase::GetModule<DataEntity>()->GetEntityData(id), nullptr) << id;
    EXPECT_FALSE(DataBase::GetModule<DataItem>()->GetAllItemGroupData().empty());

    auto* character = DataBase::GetModule<DataCharacter>();
    EXPECT_EQ(character->GetAllHeroesIds().size(), 5u);
    EXPECT_GE(character->GetHeroMaxLevel(), 1);
    // Follows each hero to its entity row and to the row of every card it lists, so an id that
    // leads nowhere is reported with its hero.
    for (int hero : character->GetAllHeroesIds()) {
        auto data = character->GetCharacterData(hero);
        EXPECT_NE(DataBase::GetModule<DataEntity>()->GetEntityData(data->EntityId()), nullptr) << hero;
        for (int card : character->GetCharacterCards(hero))
            EXPECT_NE(DataBase::GetModule<DataCard>()->GetCardData(card), nullptr) << hero << "/" << card;
    }
    auto* wave = DataBase::GetModule<DataWave>();
    for (int chapter = 1; chapter <= 10; ++chapter) {
        // Asserted, not expected, because the checks after it make no sense for a chapter without
        // a row.
        ASSERT_NE(wave->GetChapterData(chapter), nullptr) << chapter;
        EXPECT_GE(wave->GetEachChapterWaveCount(chapter), 1) << chapter;
        EXPECT_FALSE(wave->ParseCupIdStr(chapter).Empty()) << chapter;
    }
    EXPECT_EQ(DataBase::GetModule<DataEquipQuality>()->MaxQuality(), 6);
    EXPECT_GT(DataBase::GetModule<DataUpgrade>()->GetMaxId(), 0);
    EXPECT_FALSE(DataBase::GetModule<DataEquip>()->GetAllEquipData().Empty());
    EXPECT_FALSE(DataBase::GetModule<DataGuide>()->GetAllData().empty());
    EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "which is no"));
}

// The equipment modules give all their tables back at unload, the suits and the quality attributes too,
// so that the tables can be made and read again.
TEST_F(RealContentTest, TheEquipmentModulesReleaseEveryTableOfTheirsAtUnload) {
    auto& manager = registry.Get<IDataManager>();
    ASSERT_TRUE(PreloadAll());
    ASSERT_NO_THROW(manager.LoadAllData());
    auto& tables = registry.Get<plat::DataTableManager>();
    // Both tables must be there before the unload, otherwise finding them gone afterwards would
    // prove nothing.
    ASSERT_TRUE(tables.HasDataTable<DREquipSuit>());
    ASSERT_TRUE(tables.HasDataTable<DREquipQualityAttr>());
    manager.UnLoadAllData();
    for (const char* row : {"Varnel.DREquip", "Varnel.DREquipSuit", "Varnel.DREquipQuality",
                            "Varnel.DREquipQualityAttr", "Varnel.DREquipLevel"})
        EXPECT_FALSE(tables.HasDataTable(row)) << row;
    // The module itself outlives the unload, and its lookups must answer null and not a row of a
    // released table.
    EXPECT_EQ(DataBase::GetModule<DataEquip>()->GetEquipSuitData(1), nullptr);

    // Requested again, the suits are read like the first time.
    plat::LogCapture log;
    // The request goes straight to the table manager, past the module. A table left over from the
    // first load would show up as an "already exists" warning.
    DataTableExtension::LoadDataTable(tables, "EquipSuit", "Assets/GameMain/DataTables/EquipSuit.bytes",
                                      this);
    for (int frame = 0; frame < 30 && !tables.HasDataTable<DREquipSuit>(); ++frame)
        registry.Update(1.f / 60, 1.f / 60);
    EXPECT_TRUE(tables.HasDataTable<DREquipSuit>());
    EXPECT_FALSE(log.Contains(plat::LogLevel::Warning, "already exists"));
}

// Unloaded, the shop and progression modules hold no row and leave no table behind, so that a later
// preload reads every table afresh.
TEST_F(RealContentTest, TheShopAndProgressionModulesForgetEveryRowAtUnload) {
    auto& manager = registry.Get<IDataManager>();
    ASSERT_TRUE(PreloadAll());
    ASSERT_NO_THROW(manager.LoadAllData());
    auto* chests = DataBase::GetModule<DataChest>();
    auto* daily = DataBase::GetModule<DataDailyShop>();
    auto* levels = DataBase::GetModule<DataEquipLevel>();
    auto* qualities = DataBase::GetModule<DataEquipQuality>();
    auto* workshop = DataBase::GetModule<DataWorkshop>();
    auto* diver = DataBase::GetModule<DataDiverLevel>();
    auto* equip = DataBase::GetModule<DataEquip>();
    // Reads the modules anew at each call, so the same list of eight counts serves before and
    // after the unload. The pointers stay usable because unloading drops the rows, not the
    // modules.
    auto counts = [&] {
        return std::vector<size_t>{chests->GetAllData().Count(),
                                   daily->GetAllData().Count(),
                                   levels->GetAllData().size(),
                                   qualities->GetAllData().size(),
                                   workshop->GetAllWorkshopData().Count(),
                                   workshop->GetAllWorkshopGroupData().Count(),
                                   diver->GetAllData().size(),
                                   equip->GetAllEquipData().Count()};
    };
    // Each count has to be above zero first, or the zeros after the unload would say nothing.
    for (size_t n : counts()) EXPECT_GT(n, 0u);
    auto& tables = registry.Get<plat::DataTableManager>();
    manager.UnLoadAllData();
    EXPECT_EQ(counts(), std::vector<size_t>(8, 0u));
    for (const char* row :
         {"Varnel.DRChest", "Varnel.DRDailyShop", "Varnel.DRWorkshop", "Varnel.DRWorkshopGroup",
          "Varnel.DRDiverLevel", "Varnel.DREquipLevel", "Varnel.DREquipQuality"})
        EXPECT_FALSE(tables.HasDataTable(row)) << row;
}

}  // namespace

// The battle's effect tables and records over the real design data: every card and equipped-skill name is
// a key with a handler, every monster a wave fields has a type the scaling knows and a buff list of cards
// with handlers, and every hero and scaled enemy starts with health.
TEST_F(RealContentTest, BattleRecordsAndEffectKeysOfTheDesignData) {
    ASSERT_TRUE(PreloadAll());
    ASSERT_NO_THROW(registry.Get<IDataManager>().LoadAllData());
    // A minimal unit that exists only to be asked which effect keys have handlers. Its record
    // stays null, so nothing that reads unit data may be called on it.
    struct Probe : CombatUnit {
        BattlingUnit* record = nullptr;
        BattlingUnit* GetUnitData() const override { return record; }
        bool IsEnemy() const override { return false; }
    } probe;

    for (const auto& [id, card] : DataBase::GetModule<DataCard>()->GetAllCardData()) {
        EnumCard key{};
        // A name that matches no EnumCard member fails here. Handlers are looked up further down,
        // for the cards on the monsters' buff lists.
        EXPECT_TRUE(TryParse(card->Name(), key)) << id << " " << card->Name();
    }
    auto* character = DataBase::GetModule<DataCharacter>();
    auto* skills = DataBase::GetModule<DataSkill>();
    int skillsChecked = 0;
    for (int hero : character->GetAllHeroesIds()) {
        auto skillIds = character->ParseCharacterSkillData(hero);
        ASSERT_NE(skillIds, nullptr) << hero;
        for (int skillId : *skillIds) {
            auto skill = skills->GetSkillData(skillId);
            if (!skill) continue;  // a talent
            EnumSkill key{};
            EXPECT_TRUE(TryParse(skill->Name(), key)) << skillId;
            EXPECT_TRUE(probe.heroSkillEffectHandlers.HasHandler(key)) << skill->Name();
            // Ids without a skill row are skipped above, so the count guards against a loop that
            // passes because it skipped everything.
            ++skillsChecked;
        }
        BattlingUnit record(*character->GetCharacterData(hero));
        // The profile is switched to the same hero before the base attributes are worked out, so
        // that record and profile do not speak of different heroes.
        DataBase::GetModule<DataPlayer>()->userData->currentUnitId = hero;
        record.InitHeroBaseAttr();
        EXPECT_GT(record.MaxHealth(), 0) << hero;
        EXPECT_GT(record.Attack(), 0) << hero;
    }
    EXPECT_GE(skillsChecked, 25);

    auto* wave = DataBase::GetModule<DataWave>();
    auto* cards = DataBase::GetModule<DataCard>();
    const std::set<int> monsters = FieldedMonsters();
    // An empty set would let the loop below pass without checking a single monster.
    ASSERT_FALSE(monsters.empty());
    for (int id : monsters) {
        auto monster = character->GetMonsterData(id);
        ASSERT_NE(monster, nullptr) << id;
        EXPECT_GE(monster->Type(), 1) << id;
        EXPECT_LE(monster->Type(), 3) << id;
        BattlingUnit enemy(*monster);
        // Every monster is scaled with the multiple of chapter 1, whichever chapter fields it. The
        // check is only that health stays above zero, not that it reaches a given figure.
        enemy.SetEnemyFinalAttrAddition(wave->GetChapterData(1)->Multiple(), 1, monster->Type());
        EXPECT_GT(enemy.MaxHealth(), 0) << id;
        // A null list means the monster brings no buffs, which is allowed.
        if (auto buffs = character->GetMonsterBuff(id)) {
            for (const auto& [cardId, level] : *buffs) {
                auto card = cards->GetCardData(cardId);
                ASSERT_NE(card, nullptr) << id << "/" << cardId;
                EnumCard key{};
                // The handler is asked for only when the name parses; after a failed parse the key
                // would not stand for this card.
                EXPECT_TRUE(TryParse(card->Name(), key) && probe.cardEffectHandlers.HasHandler(key))
                    << id << "/" << card->Name();
            }
        }
    }
}

// Every fielded monster's data agrees with the logic its figure is shown with: a melee class for a reach
// below 100 (the controller's melee test), a ranged class for a longer reach with a projectile of the kind
// table its attack uses: a bomb for 605, an upward shot for 302 and 304, a straight shot otherwise. The
// salvo boss is fielded.
TEST_F(RealContentTest, EveryFieldedMonsterFitsTheLogicItIsShownWith) {
    ASSERT_TRUE(PreloadAll());
    ASSERT_NO_THROW(registry.Get<IDataManager>().LoadAllData());
    auto* character = DataBase::GetModule<DataCharacter>();
    const std::set<int> monsters = FieldedMonsters();
    // Without the salvo boss in some wave, the loop would never reach that fight's data.
    EXPECT_TRUE(monsters.count(Varnel::EntityUnitRanged::SalvoBossId));
    using Varnel::EntityDataBallisticObject;
    for (int id : monsters) {
        auto monster = character->GetMonsterData(id);
        ASSERT_NE(monster, nullptr) << id;
        const auto& units = Varnel::EntityDataUnit::Unit2EntityLogic();
        // The path runs from the monster row to its entity id, and from there to the name of the
        // logic class.
        auto logic = units.find(static_cast<Varnel::EnumEntity>(monster->EntityId()));
        ASSERT_NE(logic, units.end()) << id;
        // A reach of exactly 100 already counts as ranged.
        const bool melee = monster->AttackDistance() < 100;
        if (logic->second == "Varnel.EntityUnitMelee") {
            EXPECT_TRUE(melee) << id << " is shown as a melee enemy";
            // A melee enemy fires nothing, so the projectile check is skipped.
            continue;
        }
        // Any class other than the two stops the test, since the choice of table below holds only
        // for ranged units.
        ASSERT_EQ(logic->second, "Varnel.EntityUnitRanged") << id;
        EXPECT_FALSE(melee) << id << " is shown as a ranged enemy";
        // The table has to match the attack: monster 304 is looked up among the upward shots, so a
        // projectile known only as a straight shot would fail.
        const auto& table = id == 605                ? EntityDataBallisticObject::Boom2EntityLogic()
                            : id == 302 || id == 304 ? EntityDataBallisticObject::Up2EntityLogic()
                                                     : EntityDataBallisticObject::Ballistic2EntityLogic();
        // An empty name means that the chosen table has no logic for this projectile id.
        EXPECT_FALSE(EntityDataBallisticObject::LogicOf(table, monster->BallisticEntityId()).empty())
            << id << " shoots " << monster->BallisticEntityId();
    }
}
