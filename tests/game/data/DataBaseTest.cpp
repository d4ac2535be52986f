#include <gtest/gtest.h>

#include <memory>

#include "GameMain/Scripts/Data/DataBase.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/config/LoadConfigSuccessEventArgs.h"
#include "platform/framework/datatable/LoadDataTableFailureEventArgs.h"
#include "platform/framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

// A module that asks for three tables and records its hooks.
class ThreeTables : public DataBase {
public:
    std::vector<std::string> calls;

protected:
    void OnInit() override { calls.push_back("init"); }
    void OnPreload() override {
        calls.push_back("preload");
        LoadDataTable("Level");
        LoadDataTable("Function");
        LoadDataTable("Goods");
    }
    void OnLoad() override { calls.push_back("load"); }
    void OnUnload() override { calls.push_back("unload"); }
    void OnShutdown() override { calls.push_back("shutdown"); }
};

const char* const kAssets[] = {"Assets/GameMain/DataTables/Level.bytes",
                               "Assets/GameMain/DataTables/Function.bytes",
                               "Assets/GameMain/DataTables/Goods.bytes"};

class DataBaseTest : public ::testing::Test {
protected:
    // The module's own requests fail (no such files) unless fixture tables are given; the events below
    // stand for completions in any order.
    void Deliver(plat::GameEventArgs* e) {
        auto& events = plat::ModuleRegistry::Require().Get<plat::EventPool>();
        events.Fire(this, e);
        events.Update(0, 0);
    }
    void Success(const char* asset, void* userData) {
        Deliver(plat::LoadDataTableSuccessEventArgs::Create(asset, 0.f, userData));
    }

    DataFixture data;
};

TEST_F(DataBaseTest, ReadyOnlyOnceEveryOwnRequestSucceededInAnyOrder) {
    ThreeTables module;
    module.Init();
    EXPECT_TRUE(module.IsPreloadReady());  // nothing asked for yet
    module.Preload();
    EXPECT_FALSE(module.IsPreloadReady());
    EXPECT_EQ(module.LoadedFlags().Keys(),
              (std::vector<std::string>(std::begin(kAssets), std::end(kAssets))));

    plat::LogCapture log;
    Success(kAssets[2], &module);
    Success(kAssets[0], &module);
    EXPECT_FALSE(module.IsPreloadReady());
    Success(kAssets[1], this);  // someone else's read of the same file
    EXPECT_FALSE(module.IsPreloadReady());
    EXPECT_EQ(log.Count("Load data table"), 2);
    Success(kAssets[1], &module);
    EXPECT_TRUE(module.IsPreloadReady());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Info,
                             "Load data table 'Assets/GameMain/DataTables/Function.bytes' OK."));

    module.Load();
    module.Unload();
    module.Shutdown();
    EXPECT_EQ(module.calls, (std::vector<std::string>{"init", "preload", "load", "unload", "shutdown"}));
}

TEST_F(DataBaseTest, AFailureIsLoggedAndKeepsTheModuleWaiting) {
    ThreeTables module;
    module.Preload();
    plat::LogCapture log;
    Deliver(plat::LoadDataTableFailureEventArgs::Create(kAssets[0], "row 3, column 2 'Name': end of data",
                                                        &module));
    EXPECT_TRUE(
        log.Contains(plat::LogLevel::Error,
                     "Can not load data table 'Assets/GameMain/DataTables/Level.bytes' from "
                     "'Assets/GameMain/DataTables/Level.bytes' with error message 'row 3, column 2 'Name': "
                     "end of data'."));
    Success(kAssets[1], &module);
    Success(kAssets[2], &module);
    EXPECT_FALSE(module.IsPreloadReady());
    EXPECT_EQ(module.PreloadFailures(), std::vector<std::string>{kAssets[0]});
}

TEST_F(DataBaseTest, AfterLoadLateEventsAreIgnored) {
    ThreeTables module;
    module.Preload();
    module.Load();
    plat::LogCapture log;
    for (const char* asset : kAssets) Success(asset, &module);
    EXPECT_FALSE(module.IsPreloadReady());
    EXPECT_EQ(log.Count("Load data table"), 0);
}

TEST_F(DataBaseTest, RealReadsOfMissingFilesReportFailure) {
    ThreeTables module;
    module.Preload();
    plat::LogCapture log;
    EXPECT_FALSE(data.PreloadUntilReady(&module, 10));
    EXPECT_EQ(log.Count("Can not load data table"), 3);
}

}  // namespace

namespace {

// Several modules wait on one pool: each hears only its own completions, a module that loaded or went away
// hears nothing more while the others still hear theirs, and once none waits the pool holds no handler of
// theirs (as many handlers under each completion event as before the first preload).
TEST_F(DataBaseTest, WaitingModulesHearOnlyTheirOwnUntilTheyLoadOrGo) {
    auto& events = plat::ModuleRegistry::Require().Get<plat::EventPool>();
    const int before = events.Count(plat::LoadDataTableSuccessEventArgs::EventId);
    const int configBefore = events.Count(plat::LoadConfigSuccessEventArgs::EventId);
    ThreeTables first, second;
    auto gone = std::make_unique<ThreeTables>();
    first.Preload();
    second.Preload();
    gone->Preload();
    EXPECT_THROW(second.Preload(), plat::FrameworkException);  // preloaded twice without a load

    plat::LogCapture log;
    for (const char* asset : kAssets) Success(asset, &second);
    EXPECT_TRUE(second.IsPreloadReady());
    EXPECT_FALSE(first.IsPreloadReady());
    EXPECT_FALSE(gone->IsPreloadReady());
    EXPECT_EQ(log.Count("Load data table"), 3);

    second.Load();
    void* goneAddress = gone.get();
    gone.reset();
    Success(kAssets[0], goneAddress);  // names a module that is no more: nobody hears it
    Success(kAssets[0], &second);      // loaded: deaf
    EXPECT_EQ(log.Count("Load data table"), 3);
    for (const char* asset : kAssets) Success(asset, &first);
    EXPECT_TRUE(first.IsPreloadReady());
    EXPECT_EQ(log.Count("Load data table"), 6);

    EXPECT_GT(events.Count(plat::LoadDataTableSuccessEventArgs::EventId), before);
    first.Load();
    EXPECT_EQ(events.Count(plat::LoadDataTableSuccessEventArgs::EventId), before);
    EXPECT_EQ(events.Count(plat::LoadConfigSuccessEventArgs::EventId), configBefore);
}

}  // namespace
