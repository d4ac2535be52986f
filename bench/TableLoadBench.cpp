#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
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
// Compare with BM_ReadAllTableFiles, the same files only read.
void BM_LoadAllTablesIntoModules(benchmark::State& state) {
    plat::Log::SetLevel(plat::LogLevel::Warning);
    int tables = 0;
    for (auto _ : state) {
        auto registry = std::make_unique<plat::ModuleRegistry>();
        registry->Get<plat::EventPool>();
        registry->Get<plat::DataTableManager>().SetContentRoot(VARNEL_CONTENT_DIR);
        auto& manager = registry->Get<IDataManager>();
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
        for (int frame = 0; frame < 10 && !ready(); ++frame) registry->Update(1.f / 60, 1.f / 60);
        if (!ready()) {
            state.SkipWithError("the staged tables did not all load");
            return;
        }
        manager.LoadAllData();
        tables = registry->Get<plat::DataTableManager>().Count();
        // Taking the modules down is not part of the load.
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.counters["tables"] = tables;
}
BENCHMARK(BM_LoadAllTablesIntoModules)->Unit(benchmark::kMillisecond);

// The floor of the load above: the same staged table files read into memory, one read each, nothing parsed.
void BM_ReadAllTableFiles(benchmark::State& state) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VARNEL_CONTENT_DIR) /
                                                                 "Assets/GameMain/DataTables"))
        if (entry.path().extension() == ".bytes") files.push_back(entry.path());
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& file : files) {
            std::FILE* f = std::fopen(file.c_str(), "rb");
            if (!f) continue;
            std::fseek(f, 0, SEEK_END);
            std::vector<std::uint8_t> data(static_cast<std::size_t>(std::ftell(f)));
            std::fseek(f, 0, SEEK_SET);
            bytes += std::fread(data.data(), 1, data.size(), f);
            std::fclose(f);
            benchmark::DoNotOptimize(data.data());
        }
    }
    state.counters["tables"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadAllTableFiles)->Unit(benchmark::kMillisecond);

}  // namespace
