/*
 * Keeps the data tables in a map keyed by row type and name, and turns queued read requests into
 * loaded rows and events. QueueRead and ReportFailure only append to the pending list; Update
 * takes that list, reads and parses file by file on the calling thread, and ends each request with
 * one success or failure report. A second list of keys records creation order and must change
 * together with the map. Pending requests hold their table weakly, so waiting for a file does not
 * keep a table alive.
 */
#include "platform/framework/datatable/DataTableManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeResourcePath.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/LoadDataTableFailureEventArgs.h"
#include "platform/framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"

namespace plat {

DataTableManager::DataTableManager() = default;

DataTableManager::~DataTableManager() = default;

std::shared_ptr<DataTableBase> DataTableManager::CreateDataTable(const std::string& rowTypeName,
                                                                 RowFactory factory,
                                                                 const std::string& name) {
    // The name is part of the key, so one row class can have an unnamed table and several named
    // ones side by side.
    auto key = std::make_pair(rowTypeName, name);
    if (m_tables.count(key)) {
        Log::Error("Already exist data table '{}'.", name.empty() ? rowTypeName : rowTypeName + "." + name);
        return nullptr;
    }
    auto table = std::make_shared<DataTableBase>(this, rowTypeName, name, std::move(factory));
    m_tables.emplace(key, table);
    m_creationOrder.push_back(key);
    return table;
}

bool DataTableManager::HasDataTable(const std::string& rowTypeName, const std::string& name) const {
    return m_tables.count({rowTypeName, name}) != 0;
}

std::shared_ptr<DataTableBase> DataTableManager::GetDataTable(const std::string& rowTypeName,
                                                              const std::string& name) const {
    auto it = m_tables.find({rowTypeName, name});
    return it == m_tables.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<DataTableBase>> DataTableManager::GetAllDataTables() const {
    std::vector<std::shared_ptr<DataTableBase>> all;
    // The map sorts by key, so the order comes from the key list. `at` throws on a key the map
    // lacks, which is why creation and destruction update both containers.
    for (const auto& key : m_creationOrder) all.push_back(m_tables.at(key));
    return all;
}

bool DataTableManager::DestroyDataTable(const std::string& rowTypeName, const std::string& name) {
    auto key = std::make_pair(rowTypeName, name);
    auto it = m_tables.find(key);
    if (it == m_tables.end()) return false;
    // Gives up the manager's share only: a caller still holding the pointer keeps the table and
    // its rows. Once nobody holds it, a read still queued for it ends as a failure event.
    m_tables.erase(it);
    m_creationOrder.erase(std::remove(m_creationOrder.begin(), m_creationOrder.end(), key),
                          m_creationOrder.end());
    return true;
}

void DataTableManager::QueueRead(DataTableBase& table, const std::string& assetName, int priority,
                                 void* userData) {
    // The caller passes a plain reference, so the owning pointer is looked up by the table's
    // names; the weak pointer in the request is made from it. When the lookup finds nothing, the
    // refusal set below makes Update report that reason instead of trying to read.
    std::shared_ptr<DataTableBase> shared = GetDataTable(table.RowTypeName(), table.Name());
    m_pending.push_back({shared, assetName, priority, m_sequence++, userData, {}});
    if (!shared)
        m_pending.back().refusal = "data table '" + table.FullName() + "' is not in the data-table module";
}

void DataTableManager::ReportFailure(const std::string& assetName, const std::string& errorMessage,
                                     void* userData) {
    // An empty message is replaced because Update recognises a refusal by its text being
    // non-empty; without that, the entry would go on to its empty table pointer and be reported as
    // a destroyed table. With priority 0 it takes its turn among the reads.
    m_pending.push_back(
        {{}, assetName, 0, m_sequence++, userData, errorMessage.empty() ? "refused" : errorMessage});
}

void DataTableManager::Update(float, float) {
    if (m_pending.empty()) return;
    // Higher priority first, then request order; requests made while reading wait for the next update.
    std::vector<Pending> batch;
    // After the swap, a request queued during the loop goes into a different vector, so it cannot
    // invalidate the iteration below.
    batch.swap(m_pending);
    // Requests are appended in order, so stability alone keeps equal priorities first come, first
    // served: priorities 0, 5, 0 run as second, first, third.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Pending& a, const Pending& b) { return a.priority > b.priority; });
    // One buffer for every file of the batch: a large block per file would make the allocator gather its
    // small free blocks each time.
    std::vector<std::uint8_t> bytes;
    for (auto& request : batch) {
        if (!request.refusal.empty()) {
            FireFailure(request.assetName, request.refusal, request.userData);
            continue;
        }
        // The local owner keeps the table alive until its file has been parsed and reported.
        std::shared_ptr<DataTableBase> table = request.table.lock();
        if (!table) {
            FireFailure(request.assetName, "the data table was destroyed before its file was read",
                        request.userData);
            continue;
        }
        auto started = std::chrono::steady_clock::now();
        std::string error;
        // Drops the previous file's bytes but keeps the capacity, which is what lets the batch
        // share one allocation.
        bytes.clear();
        if (!ReadFile(request.assetName, bytes, error)) {
            FireFailure(request.assetName, error, request.userData);
            continue;
        }
        if (!table->ParseData(bytes.data(), bytes.size(), request.assetName, error, request.userData)) {
            FireFailure(request.assetName, error, request.userData);
            continue;
        }
        // Covers both reading and parsing, in seconds, on a clock that does not jump when the
        // system time is changed.
        float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        FireSuccess(request.assetName, seconds, request.userData);
    }
}

void DataTableManager::Shutdown() {
    // Requests still waiting are dropped without an event, so whoever waits for one hears nothing
    // after shutdown.
    m_pending.clear();
    m_tables.clear();
    m_creationOrder.clear();
}

bool DataTableManager::ReadFile(const std::string& assetName, std::vector<std::uint8_t>& bytes,
                                std::string& error) const {
    // An installed reader takes over completely: the name check, the content root and the size
    // limit below apply only to the built-in reading.
    if (m_fileReader) return m_fileReader(assetName, bytes, error);
    // Asset names are logical paths inside the content tree; nothing outside it is read.
    if (!IsSafeResourceName(assetName)) {
        error = "'" + assetName + "' is not a path inside the content tree";
        return false;
    }
    // Joined as text: a safe name is relative, so this is the root's path with the name below it.
    std::string full = m_contentRoot.empty() ? Paths::ContentRoot().string() : m_contentRoot;
    // Adds the separator only when the root lacks one: "content" and "content/" both turn
    // "a/b.bin" into "content/a/b.bin".
    if (!full.empty() && full.back() != '/') full += '/';
    full += assetName;
    // Only a regular file of a sane size: a FIFO or a device in the tree must not block or fill the game.
    std::string why;
    if (plat::FileReader::ReadRegular(full, plat::FileReader::MaxContentBytes, bytes, why) !=
        plat::FileReader::Outcome::Read) {
        error = "can not read '" + full + "': " + why;
        return false;
    }
    return true;
}

// Resolved anew for each event, so a pool set later, or a registry that appears later, is picked
// up. Null when there is neither, which both Fire methods must handle.
EventPool* DataTableManager::Events() const {
    if (m_eventPool) return m_eventPool;
    ModuleRegistry* registry = ModuleRegistry::Current();
    return registry ? &registry->Get<EventPool>() : nullptr;
}

void DataTableManager::FireSuccess(const std::string& assetName, float duration, void* userData) {
    EventPool* pool = Events();
    // Without a pool the outcome goes to the log alone; the rows parsed so far stay in the table.
    if (!pool) {
        Log::Error("Data table '{}' loaded but there is no event pool to announce it.", assetName);
        return;
    }
    pool->Fire(this, LoadDataTableSuccessEventArgs::Create(assetName, duration, userData));
}

void DataTableManager::FireFailure(const std::string& assetName, const std::string& error, void* userData) {
    EventPool* pool = Events();
    if (!pool) {
        Log::Error("Data table '{}' failed ({}) and there is no event pool to announce it.", assetName,
                   error);
        return;
    }
    pool->Fire(this, LoadDataTableFailureEventArgs::Create(assetName, error, userData));
}

}  // namespace plat
