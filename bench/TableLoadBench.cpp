#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "GameMain/Scripts/Data/AllDataModules.h"
#include "GameMain/Scripts/Data/DataModuleOrder.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/event/EventPool.h"

namespace {

// Every table module created, its tables requested, read, parsed and indexed; answers the tables loaded, 0
// when not all loaded. The registry (the modules) is left in `registry`, to be taken down untimed.
int LoadAllTables(std::unique_ptr<plat::ModuleRegistry>& registry) {
    registry = std::make_unique<plat::ModuleRegistry>();
    registry->Get<plat::EventPool>();
    registry->Get<plat::DataTableManager>().SetContentRoot(VARNEL_CONTENT_DIR);
    auto& manager = registry->Get<IDataManager>();
    for (const char* name : Varnel::Data::kDataModuleOrder) {
        if (std::string_view(name) != "Varnel.Data.DataPlayer")
            manager.AddData(plat::TypeRegistry::Create<::Data>(name));
    }
    manager.InitAllData();
    manager.PreLoadAllData();
    using Varnel::Data::AllDataModules;
    for (int frame = 0; frame < 10 && !AllDataModules::AllPreloaded(manager); ++frame)
        registry->Update(1.f / 60, 1.f / 60);
    if (!AllDataModules::AllPreloaded(manager)) return 0;
    manager.LoadAllData();
    return registry->Get<plat::DataTableManager>().Count();
}

std::vector<std::filesystem::path> TableFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VARNEL_CONTENT_DIR) /
                                                                 "Assets/GameMain/DataTables"))
        if (entry.path().extension() == ".bytes") files.push_back(entry.path());
    return files;
}

// The same files only read into memory, one read each, nothing parsed, as lean as reading gets: open,
// fstat for the size, one read into a buffer kept between files, close; answers the bytes read.
std::size_t ReadAllFiles(const std::vector<std::filesystem::path>& files) {
    static std::vector<char> buffer;
    std::size_t bytes = 0;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0) {
            const auto size = static_cast<std::size_t>(st.st_size);
            if (buffer.size() < size) buffer.resize(size);
            const ssize_t got = ::read(fd, buffer.data(), size);
            if (got > 0) bytes += static_cast<std::size_t>(got);
            benchmark::DoNotOptimize(buffer.data());
        }
        ::close(fd);
    }
    return bytes;
}

// The earlier peer, kept for its figure: stdio, a seek for the size and a new vector per file.
std::size_t ReadAllFilesStdio(const std::vector<std::filesystem::path>& files) {
    std::size_t bytes = 0;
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
    return bytes;
}

// One full start-up of the table modules over the staged content: every table module created, its tables
// requested, read and parsed through the data-table module and its events, then indexed by its load.
// Compare with BM_ReadAllTableFiles, the same files only read.
void BM_LoadAllTablesIntoModules(benchmark::State& state) {
    plat::Log::SetLevel(plat::LogLevel::Warning);
    int tables = 0;
    for (auto _ : state) {
        std::unique_ptr<plat::ModuleRegistry> registry;
        tables = LoadAllTables(registry);
        if (tables == 0) {
            state.SkipWithError("the staged tables did not all load");
            return;
        }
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
    const auto files = TableFiles();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = ReadAllFiles(files);
    state.counters["tables"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadAllTableFiles)->Unit(benchmark::kMillisecond);

using bench::ThreadMs;

// The two above in alternation in one process, thread CPU time, so that the ratio holds on a loaded
// machine: the time is the load's median, "read_ms" the lean read's, "ratio" load / read; the earlier
// stdio peer is timed beside them ("stdio_read_ms", "ratio_to_stdio").
void BM_LoadAllTablesBesideRead(benchmark::State& state) {
    plat::Log::SetLevel(plat::LogLevel::Warning);
    const auto files = TableFiles();
    std::vector<double> load, read, stdio;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<plat::ModuleRegistry> registry;
            const double t0 = ThreadMs();
            const int tables = LoadAllTables(registry);
            const double t1 = ThreadMs();
            registry.reset();
            const double t2 = ThreadMs();
            benchmark::DoNotOptimize(ReadAllFiles(files));
            const double t3 = ThreadMs();
            benchmark::DoNotOptimize(ReadAllFilesStdio(files));
            const double t4 = ThreadMs();
            if (tables == 0) {
                state.SkipWithError("the staged tables did not all load");
                return;
            }
            load.push_back(t1 - t0);
            read.push_back(t3 - t2);
            stdio.push_back(t4 - t3);
        }
        state.SetIterationTime(bench::Median(load) / 1000.0);
    }
    const double loadMs = bench::Median(load), readMs = bench::Median(read);
    state.counters["read_ms"] = readMs;
    state.counters["ratio"] = loadMs / readMs;
    state.counters["stdio_read_ms"] = bench::Median(stdio);
    state.counters["ratio_to_stdio"] = loadMs / bench::Median(stdio);
}
BENCHMARK(BM_LoadAllTablesBesideRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
