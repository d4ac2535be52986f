/*
 * Runs the start of a launcher scene on a real main loop and checks what the data component and
 * the game entry set up. Tests add components to one entry object, then call Step, which triggers
 * the start; until then nothing is registered and the accessors are null. Two registered data
 * types record their Init and Shutdown calls in a global list, which shows the order. Modules come
 * from the registry, while the data, item and built-in data accessors depend on components of the
 * entry object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "framework-additions/data/DataComponent.h"
#include "framework-additions/data/DataManager.h"
#include "framework-additions/item/ItemComponent.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/fsm/ProcedureManager.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel::Data {

std::vector<std::string> g_componentCalls;

// Records only Init and Shutdown, so the expected lists stay free of the hooks these tests do not
// look at.
class TestDataFirst : public ::Data {
public:
    void Init() override { g_componentCalls.push_back("first.init"); }
    void Preload() override {}
    void Load() override {}
    void Unload() override {}
    void Shutdown() override { g_componentCalls.push_back("first.shutdown"); }
};
// Inherits the empty hooks but overrides both recorded ones, so its calls are never logged under
// the tag of its base class.
class TestDataSecond : public TestDataFirst {
public:
    void Init() override { g_componentCalls.push_back("second.init"); }
    void Shutdown() override { g_componentCalls.push_back("second.shutdown"); }
};
// These objects register their types during static initialisation, before a test runs. The strings
// must match the names listed in a component's dataItems. The leading :: is needed because plain
// Data would find the enclosing namespace here, not the class.
const plat::TypeRegistration<TestDataFirst, ::Data> s_first("Varnel.Data.TestDataFirst");
const plat::TypeRegistration<TestDataSecond, ::Data> s_second("Varnel.Data.TestDataSecond");

}  // namespace Varnel::Data

namespace {

using Varnel::Data::g_componentCalls;

// A launcher scene on a real loop: the world, a fresh module registry and the entry object.
class LauncherSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_componentCalls.clear();
        registry.Attach(loop);
        plat::World::Instance().Attach(loop);
        plat::World::Instance().SetActiveScene(plat::World::Instance().CreateScene("Launcher"));
        entry = plat::GameObject::Create("GameFramework");
    }
    void TearDown() override {
        // Modules shut down while the scene still exists, and the world is reset before it leaves
        // the loop. One test has already shut the registry down itself, so this second call has to
        // be harmless.
        registry.Shutdown();
        plat::World::Instance().Reset();
        plat::World::Instance().Detach();
    }
    ::DataComponent* AddData(std::vector<std::string> names) {
        // Only lists the type names; the objects are created when the component starts. The names
        // can therefore still be wrong at this point without an error.
        auto* data = entry->AddComponent<::DataComponent>();
        for (auto& n : names) data->dataItems.push_back(DataItem{true, n});
        return data;
    }

    // Declared before the registry that attaches to it. Members are destroyed in reverse order, so
    // the loop outlives the registry.
    plat::MainLoop loop;
    plat::ModuleRegistry registry;
    plat::GameObject* entry = nullptr;
};

TEST_F(LauncherSceneTest, DataComponentCreatesRegistersInListOrderAndInitialisesAtStart) {
    plat::LogCapture log;
    // The list order is the reverse of the order in which the types were registered, so the checks
    // below can tell that the list decides.
    auto* data = AddData({"Varnel.Data.TestDataSecond", "Varnel.Data.TestDataFirst"});
    EXPECT_EQ(data->DataCount(), 0) << "nothing before the start";
    loop.Step();
    ASSERT_EQ(data->DataCount(), 2);
    std::vector<std::string> names;
    for (::Data* d : data->GetAllData()) names.push_back(d->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Varnel.Data.TestDataSecond", "Varnel.Data.TestDataFirst"}));
    EXPECT_EQ(g_componentCalls, (std::vector<std::string>{"second.init", "first.init"}));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Debug, "dataTypeName: Varnel.Data.TestDataSecond"));
    EXPECT_NE(data->GetData<Varnel::Data::TestDataFirst>(), nullptr);
    // The module shuts its objects down last to first.
    g_componentCalls.clear();
    // Shutting down by hand makes the order visible: initialised second then first, so shut down
    // first then second.
    registry.Shutdown();
    EXPECT_EQ(g_componentCalls, (std::vector<std::string>{"first.shutdown", "second.shutdown"}));
}

TEST_F(LauncherSceneTest, AnUnknownDataTypeStopsTheStartNamingItAndRegistersNothing) {
    plat::LogCapture log;
    // The unknown name sits between two valid ones. A count of zero afterwards shows that the
    // valid name before it was not left registered, so a failed start leaves no partial set.
    auto* data =
        AddData({"Varnel.Data.TestDataFirst", "Varnel.Data.DataMissing", "Varnel.Data.TestDataSecond"});
    try {
        loop.Step();
        // Reached only if the step did not throw. The exception is caught by hand because its text
        // is checked as well as its type.
        FAIL() << "the start must fail";
    } catch (const plat::FrameworkException& e) {
        EXPECT_NE(std::string(e.what()).find("Varnel.Data.DataMissing"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not find data type 'Varnel.Data.DataMissing'."));
    EXPECT_EQ(data->DataCount(), 0);
    EXPECT_TRUE(g_componentCalls.empty()) << "nothing initialised";
}

TEST_F(LauncherSceneTest, AnEmptyListRegistersNothingAndStillInitialises) {
    auto* data = AddData({});
    // Called directly instead of through a loop step, so this covers creation from an empty list
    // by itself.
    EXPECT_NO_THROW(data->CreateAllData());
    EXPECT_EQ(data->DataCount(), 0);
}

TEST_F(LauncherSceneTest, GameEntryFillsEveryAccessorOnceWithTheRegistrysModules) {
    entry->AddComponent<Varnel::BuiltinDataComponent>();
    entry->AddComponent<Varnel::ItemComponent>();
    AddData({});
    entry->AddComponent<Varnel::GameEntry>();
    // The accessors are static, so this also requires that no earlier test left a pointer behind.
    EXPECT_EQ(Varnel::GameEntry::Event(), nullptr) << "null until the entry starts";
    loop.Step();
    using E = Varnel::GameEntry;
    // Pointers of unrelated types share one array as const void*, which is enough for a null
    // check. A failure gives the position counted from one, so "accessor 8" is Event.
    const void* all[] = {E::Base(),         E::Config(),  E::DataNode(),   E::DataTable(),  E::Debugger(),
                         E::Download(),     E::Entity(),  E::Event(),      E::FileSystem(), E::Fsm(),
                         E::Localization(), E::Network(), E::ObjectPool(), E::Procedure(),  E::Resource(),
                         E::Scene(),        E::Setting(), E::Sound(),      E::UI(),         E::WebRequest(),
                         E::BuiltinData(),  E::Item(),    E::Data()};
    for (std::size_t i = 0; i < std::size(all); ++i) EXPECT_NE(all[i], nullptr) << "accessor " << i + 1;
    // Being non-null is not enough: the accessors must return the very instances held by the
    // registry or by the entry object, not copies or newly made ones.
    EXPECT_EQ(E::Event(), registry.Find<plat::EventPool>());
    EXPECT_EQ(E::Config(), registry.Find<plat::ConfigManager>());
    EXPECT_EQ(E::Setting(), registry.Find<plat::SettingManager>());
    EXPECT_EQ(E::Procedure(), registry.Find<plat::ProcedureManager>());
    EXPECT_EQ(E::Data(), entry->GetComponent<::DataComponent>());
    EXPECT_EQ(E::BuiltinData(), entry->GetComponent<Varnel::BuiltinDataComponent>());
    loop.Step();
    EXPECT_EQ(E::Event(), registry.Find<plat::EventPool>()) << "the same instance on every call";
    // Destruction takes effect within the call, so the accessors can be checked on the next line.
    // The fixture's entry pointer dangles from here on, and TearDown does not touch it.
    plat::Object::DestroyImmediate(entry);
    EXPECT_EQ(E::Event(), nullptr) << "cleared with the entry object";
    EXPECT_EQ(E::Data(), nullptr);
}

TEST_F(LauncherSceneTest, AMissingAddedComponentLeavesItsAccessorNull) {
    entry->AddComponent<Varnel::GameEntry>();
    loop.Step();
    // Modules are found even though the entry object carries no other component. Only the
    // accessors backed by added components stay null, so code using those three must allow for
    // null in such a scene.
    EXPECT_NE(Varnel::GameEntry::UI(), nullptr);
    EXPECT_EQ(Varnel::GameEntry::BuiltinData(), nullptr);
    EXPECT_EQ(Varnel::GameEntry::Item(), nullptr);
    EXPECT_EQ(Varnel::GameEntry::Data(), nullptr);
}

}  // namespace
