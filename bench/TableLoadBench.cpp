#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/DataModuleOrder.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/event/EventPool.h"

namespace {

using Varnel::Data::DataBase;

// One full start-up of the table modules over the staged content: every table module created, its tables
// requested, read and parsed through the data-table module and its events, then indexed by its load.
void BM_LoadAllTablesIntoModules(benchmark::State& state) {
    plat::Log::SetLevel(plat::LogLevel::Warning);
    int tables = 0;
    for (auto _ : state) {
        plat::ModuleRegistry registry;
        registry.Get<plat::EventPool>();
        registry.Get<plat::DataTableManager>().SetContentRoot(VARNEL_CONTENT_DIR);
        auto& manager = registry.Get<IDataManager>();
        for (const char* name : Varnel::Data::kDataModuleOrder) {
            if (std::string_view(name) != "Varnel.Data.DataPlayer")
                manager.AddData(plat::TypeRegistry::Create<::Data>(name));
        }
        manager.InitAllData();
        manager.PreLoadAllData();
        auto ready = [&manager] {
            for (::Data* module : manager.GetAllData())
                if (!static_cast<DataBase*>(module)->IsPreloadReady()) return false;
            return true;
        };
        for (int frame = 0; frame < 10 && !ready(); ++frame) registry.Update(1.f / 60, 1.f / 60);
        if (!ready()) {
            state.SkipWithError("the staged tables did not all load");
            return;
        }
        manager.LoadAllData();
        tables = registry.Get<plat::DataTableManager>().Count();
    }
    state.counters["tables"] = tables;
}
BENCHMARK(BM_LoadAllTablesIntoModules)->Unit(benchmark::kMillisecond);

}  // namespace
