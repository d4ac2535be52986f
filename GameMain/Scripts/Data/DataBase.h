#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Definition/EnumResearch.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumWorkshop.h"
#include "framework-additions/data/Data.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTable.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/event/EventHandler.h"

namespace plat {
class EventPool;
}

namespace Varnel::Data {

class DataPlayer;
class Equipment;
class UserData;

// Records by row Id, enumerated in row order.
template <class Record>
using RecordDic = plat::OrderedDictionary<int, std::shared_ptr<Record>>;

template <class Row>
using DataTableRef = plat::DataTable<Row>;

// Records made in place, in one allocation for a whole table; destroyed with the block.
template <class Record>
class RecordBlock {
public:
    explicit RecordBlock(std::size_t capacity)
        : m_records(std::allocator<Record>().allocate(capacity)), m_capacity(capacity) {}
    RecordBlock(const RecordBlock&) = delete;
    RecordBlock& operator=(const RecordBlock&) = delete;
    ~RecordBlock() {
        std::destroy_n(m_records, m_count);
        std::allocator<Record>().deallocate(m_records, m_capacity);
    }
    template <class... Args>
    Record* Emplace(Args&&... args) {
        if (m_count == m_capacity) throw plat::FrameworkException("record block full");
        Record* record = ::new (static_cast<void*>(m_records + m_count)) Record(std::forward<Args>(args)...);
        ++m_count;
        return record;
    }

private:
    Record* m_records;
    std::size_t m_capacity;
    std::size_t m_count = 0;
};

// Base of every data module: a sealed lifecycle with hooks, the preload handshake (one loaded flag per
// requested asset, set by this module's own completion events) and the helpers of the table pattern
// (request at preload, index at load, destroy at unload).
class DataBase : public ::Data {
public:
    ~DataBase() override;
    void Init() final;
    void Preload() final;
    void Load() final;
    void Unload() final;
    void Shutdown() final;

    bool IsPreloadReady() const;
    // Assets this module asked for that failed to load (the preload stops on them instead of waiting).
    const std::vector<std::string>& PreloadFailures() const { return preloadFailures; }
    const plat::OrderedDictionary<std::string, bool>& LoadedFlags() const { return loadedFlag; }

    // Another data module through the data component; null when it is not registered.
    template <class T>
    static T* GetModule() {
        auto* registry = plat::ModuleRegistry::Current();
        auto* manager = registry ? registry->Find<IDataManager>() : nullptr;
        return manager && manager->HasData<T>() ? manager->GetData<T>() : nullptr;
    }
    // The same, for a module that must be there (the joins of the load order).
    template <class T>
    static T* RequireModule() {
        T* module = GetModule<T>();
        if (!module)
            throw plat::FrameworkException(std::string("Data Type '") + typeid(T).name() + "' is not exist.");
        return module;
    }

protected:
    virtual void OnInit() {}
    virtual void OnPreload() {}
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnShutdown() {}

    void LoadDataTable(const std::string& dataTableName);
    void LoadConfig(const std::string& configName);
    void LoadDictionary(const std::string& dictionaryName);
    void Subscribe(int id, plat::EventHandler handler);
    void UnSubscribe(int id, const plat::EventHandler& handler);

    // The loaded table of row class Row, or an empty handle.
    template <class Row>
    static DataTableRef<Row> GetDataTable() {
        return DataTables().GetDataTable<Row>();
    }
    template <class Row>
    static void DestroyDataTable() {
        DataTables().DestroyDataTable<Row>();
    }
    // The loaded table; a missing one is a programming error of the module order or the preload.
    template <class Row>
    static DataTableRef<Row> RequireDataTable(const char* missingMessage) {
        auto table = GetDataTable<Row>();
        if (!table) throw plat::FrameworkException(missingMessage);
        return table;
    }
    template <class Row>
    static std::vector<std::shared_ptr<const Row>> Rows(const DataTableRef<Row>& table) {
        return table.GetAllDataRows();
    }
    template <class Row>
    static std::shared_ptr<const Row> FindRow(const DataTableRef<Row>& table, int id) {
        return table.GetDataRow(id);
    }
    // One record per row, in row order, under the row's Id.
    template <class Row, class Record>
    static void IndexRows(const DataTableRef<Row>& table, RecordDic<Record>& dic) {
        dic.Clear();
        if (!table) return;
        const auto& rows = table.Base()->GetAllDataRows();
        dic.Reserve(rows.size());
        // The records side by side in one block that lives while any of them is held.
        auto block = std::make_shared<RecordBlock<Record>>(rows.size());
        // Straight over the table's own rows: no typed copy of the whole list.
        for (const auto& base : rows) {
            auto row = std::static_pointer_cast<const Row>(base);
            const int id = row->Id();
            dic.Add(id, std::shared_ptr<Record>(block, block->Emplace(std::move(row))));
        }
    }
    // The table pattern's load step: fetch (or raise `missingMessage`) and index.
    template <class Row, class Record>
    static DataTableRef<Row> IndexTable(RecordDic<Record>& dic, const char* missingMessage) {
        auto table = RequireDataTable<Row>(missingMessage);
        IndexRows(table, dic);
        return table;
    }
    // The shared record of a joined row: made on its first use; a missing row raises `missing` + id, and
    // names the row that points at it ("(named by UIForm row 101)").
    template <class Record, class Row, class Make>
    static std::shared_ptr<Record> JoinRecord(RecordDic<Record>& dic, const DataTableRef<Row>& table, int id,
                                              std::string_view missing, std::string_view namedByTable,
                                              int namedByRow, Make make) {
        if (auto found = FindRecord(dic, id)) return found;
        auto row = table.GetDataRow(id);
        if (!row)
            throw plat::FrameworkException(std::string(missing) + std::to_string(id) +
                                           NamedBy(namedByTable, namedByRow));
        std::shared_ptr<Record> record = make(row);
        dic.Add(id, record);
        return record;
    }
    // " (named by <table> row <id>)", or nothing without a table.
    static std::string NamedBy(std::string_view table, int row) {
        return table.empty() ? std::string() : fmt::format(" (named by {} row {})", table, row);
    }
    template <class Record>
    static std::shared_ptr<Record> FindRecord(const RecordDic<Record>& dic, int id) {
        const auto* found = dic.Find(id);
        return found ? *found : nullptr;
    }

    // The player's profile, or null before the profile module exists.
    static UserData* Profile();
    static UserData* ProfileOf(DataPlayer* dataPlayer);
    static DataPlayer* PlayerModule();
    // The owned items of one design, in list order (the profile module's GetEquipmentById).
    static std::vector<std::shared_ptr<Equipment>> EquipmentsOf(DataPlayer* dataPlayer, int equipId);
    static plat::DataTableManager& DataTables();
    // A sound cell: the exact name of an EnumSound member (or its number); "" or anything else is None.
    static EnumSound SoundByName(std::string_view name);

private:
    void OnLoadConfigSuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadConfigFailure(void* sender, plat::GameEventArgs& e);
    void OnLoadDataTableSuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadDataTableFailure(void* sender, plat::GameEventArgs& e);
    void OnLoadDictionarySuccess(void* sender, plat::GameEventArgs& e);
    void OnLoadDictionaryFailure(void* sender, plat::GameEventArgs& e);
    // Completions reach the modules waiting for them through one handler per event and pool (subscribed
    // while a module of that pool waits) instead of six handlers per module, each event sent to all.
    struct Completions;
    friend struct Completions;

    plat::OrderedDictionary<std::string, bool> loadedFlag;
    std::vector<std::string> preloadFailures;
    // Extra subscriptions of the module, removed at unload.
    std::vector<std::pair<int, plat::EventHandler>> m_subscriptions;
    // The pool whose completions this module waits for (between preload and load), and its neighbours
    // among the waiting modules.
    plat::EventPool* m_waitPool = nullptr;
    DataBase* m_prevWaiting = nullptr;
    DataBase* m_nextWaiting = nullptr;
};

}  // namespace Varnel::Data
