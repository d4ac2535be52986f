/*
 * Checks the registry that owns data objects, keeps one per type and passes lifecycle calls on to
 * them. Probe objects append a tag and hook name to a global list, so a test can compare the exact
 * sequence of calls after driving the manager. The list is cleared before each test and again
 * midway where only later calls matter. Errors are compared by message text through a helper that
 * turns a thrown framework exception into a string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework-additions/data/DataManager.h"
#include "platform/core/FrameworkException.h"

namespace Varnel::Data {

// Shared by all probe types and outliving each test, so the fixture has to empty it in SetUp.
std::vector<std::string> g_dataCalls;

// Data objects that record every lifecycle call as "<tag>.<hook>".
template <char Tag>
class Probe : public ::Data {
public:
    void Init() override { Note("init"); }
    void Preload() override { Note("preload"); }
    void Load() override { Note("load"); }
    void Unload() override { Note("unload"); }
    void Shutdown() override { Note("shutdown"); }

private:
    // Builds a one-character string from the tag before appending, so tag 'a' with hook "init" is
    // recorded as "a.init". Since the tag is a template argument, each letter makes a separate
    // type, which the manager can register side by side.
    void Note(const char* hook) { g_dataCalls.push_back(std::string(1, Tag) + "." + hook); }
};

// A plain class name lets the naming test spell out the expected text. The probe aliases are
// template instances, so other tests ask a temporary object for its name instead of writing it
// down.
class DataSample : public Probe<'s'> {};

}  // namespace Varnel::Data

namespace {

using A = Varnel::Data::Probe<'a'>;
using B = Varnel::Data::Probe<'b'>;
using C = Varnel::Data::Probe<'c'>;
using Varnel::Data::g_dataCalls;

// Catches framework exceptions alone; an exception of another type escapes and fails the test. The
// fixed text returned when nothing is thrown matches no expected message, so a missing exception
// also shows up as a mismatch.
std::string ThrownBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const plat::FrameworkException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_dataCalls.clear(); }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (::Data* d : manager.GetAllData()) names.push_back(d->Name());
        return names;
    }
    DataManager manager;
};

TEST_F(DataManagerTest, NameIsTheFullDottedTypeName) {
    manager.AddData<Varnel::Data::DataSample>();
    EXPECT_EQ(manager.GetData<Varnel::Data::DataSample>()->Name(), "Varnel.Data.DataSample");
    EXPECT_EQ(manager.GetData("Varnel.Data.DataSample"), manager.GetData<Varnel::Data::DataSample>());
    // A type outside any namespace gets no dots, while the scope separators of a nested one each
    // become a single dot.
    EXPECT_EQ(::Data::TypeNameOf(typeid(DataManager)), "DataManager");
}

TEST_F(DataManagerTest, OrderIsByDescendingPriorityThenRegistrationAndShutdownIsReversed) {
    manager.AddData<A>(0);
    manager.AddData<B>(5);
    manager.AddData<C>(0);
    // Priority 5 puts B in front although it was added second; A and C tie at 0 and keep the order
    // in which they were added, giving B, A, C. Shutdown below must walk the same list backwards:
    // C, A, B.
    EXPECT_EQ(Order(), (std::vector<std::string>{B().Name(), A().Name(), C().Name()}));
    manager.InitAllData();
    manager.PreLoadAllData();
    manager.LoadAllData();
    EXPECT_EQ(g_dataCalls, (std::vector<std::string>{"b.init", "a.init", "c.init", "b.preload", "a.preload",
                                                     "c.preload", "b.load", "a.load", "c.load"}));
    g_dataCalls.clear();
    manager.Shutdown();
    EXPECT_EQ(g_dataCalls, (std::vector<std::string>{"c.shutdown", "a.shutdown", "b.shutdown"}));
    EXPECT_EQ(manager.DataCount(), 0);
}

TEST_F(DataManagerTest, ASecondObjectOfARegisteredTypeIsRefusedAndTheFirstStays) {
    manager.AddData(std::make_unique<A>());
    A* first = manager.GetData<A>();
    manager.AddData<B>();
    // Both ways of adding are tried, a ready-made object here and creation by type on the next
    // line. Neither may replace the registered object, which the pointer comparison below
    // confirms.
    EXPECT_THROW(manager.AddData(std::make_unique<A>()), plat::FrameworkException);
    EXPECT_EQ(ThrownBy([&] { manager.AddData<A>(); }), "Data Type '" + A().Name() + "' is already exist.");
    EXPECT_EQ(manager.GetData<A>(), first);
    EXPECT_EQ(manager.DataCount(), 2);
    EXPECT_EQ(Order(), (std::vector<std::string>{A().Name(), B().Name()}));
}

TEST_F(DataManagerTest, RemovedObjectsAreUnloadedShutDownAndReachedByNoFanOut) {
    manager.AddData<A>();
    manager.AddData<B>();
    manager.RemoveData<A>();
    // Removal calls Unload and then Shutdown even though Load was never called on the object, so
    // an Unload hook has to cope with data that was not loaded.
    EXPECT_EQ(g_dataCalls, (std::vector<std::string>{"a.unload", "a.shutdown"}));
    EXPECT_FALSE(manager.HasData<A>());
    EXPECT_EQ(Order(), (std::vector<std::string>{B().Name()}));
    g_dataCalls.clear();
    manager.LoadAllData();
    EXPECT_EQ(g_dataCalls, (std::vector<std::string>{"b.load"}));

    // Has the same type as the registered object but is another instance. Removal by pointer must
    // compare identity, or this call would take out the wrong object.
    B other;
    EXPECT_EQ(ThrownBy([&] { manager.RemoveData(&other); }),
              "Data '" + other.Name() + "' is not the same instance.");
    EXPECT_EQ(ThrownBy([&] { manager.RemoveData<A>(); }), "Data Type '" + A().Name() + "' is not exist.");
    manager.RemoveData(manager.GetData<B>());
    EXPECT_EQ(manager.DataCount(), 0);
}

TEST_F(DataManagerTest, LookupsAnswerOrThrowAsDocumented) {
    manager.AddData<A>();
    EXPECT_TRUE(manager.HasData<A>());
    EXPECT_FALSE(manager.HasData<B>());
    EXPECT_EQ(ThrownBy([&] { manager.GetData<B>(); }), "Data Type '" + B().Name() + "' is not exist.");
    EXPECT_EQ(manager.GetData(A().Name()), manager.GetData<A>());
    EXPECT_TRUE(manager.HasData(A().Name()));
    // Lookup by name answers null for an unknown name, whereas lookup by type throws. An empty
    // name is treated as a bad argument and throws too.
    EXPECT_EQ(manager.GetData("Varnel.Data.Nothing"), nullptr);
    EXPECT_FALSE(manager.HasData("Varnel.Data.Nothing"));
    EXPECT_EQ(ThrownBy([&] { manager.GetData(std::string()); }), "Param data name invaild.");
    EXPECT_EQ(ThrownBy([&] { manager.GetAllData(nullptr); }), "Results is invalid.");
    EXPECT_EQ(ThrownBy([&] { manager.AddData(std::unique_ptr<::Data>()); }), "Can not add null data");
    // Starts with two stale entries so that the check proves the list is replaced: one registered
    // object must leave exactly one element, not three.
    std::vector<::Data*> results{nullptr, nullptr};
    manager.GetAllData(&results);
    EXPECT_EQ(results, (std::vector<::Data*>{manager.GetData<A>()}));
}

TEST_F(DataManagerTest, RegistryEntriesArePooledAndClearedOnRelease) {
    EXPECT_EQ(ThrownBy([] { DataManager::DataInfo::Create(nullptr); }), "Data is invalid.");
    // The pool's count is static and other users may hold entries, so the test compares against
    // this starting value rather than zero. Two additions raise it by two, and Shutdown has to
    // return both.
    std::size_t before = plat::ReferencePool::UsingCount<DataManager::DataInfo>();
    manager.AddData<A>();
    manager.AddData<B>();
    EXPECT_EQ(plat::ReferencePool::UsingCount<DataManager::DataInfo>(), before + 2);
    manager.Shutdown();
    EXPECT_EQ(plat::ReferencePool::UsingCount<DataManager::DataInfo>(), before);
}

}  // namespace
