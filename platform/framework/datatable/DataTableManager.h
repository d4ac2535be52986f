#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/datatable/DataTable.h"
#include "platform/framework/datatable/DataTableBase.h"

namespace plat {

class EventPool;

// The framework's data-table module: one table per row class and table name. Reads are asynchronous in
// contract: ReadData queues the request, a later Update reads the file, parses every row and fires a
// LoadDataTableSuccessEventArgs or LoadDataTableFailureEventArgs (file path, user data) through the event
// pool. Files come from the content root until a resource module supplies a file reader.
class DataTableManager : public FrameworkModule {
public:
    using RowFactory = DataTableBase::RowFactory;
    // Fills `bytes` with the whole file of `assetName`, or returns false with the reason in `error`.
    using FileReader = std::function<bool(const std::string& assetName, std::vector<std::uint8_t>& bytes,
                                          std::string& error)>;

    DataTableManager();
    ~DataTableManager() override;

    int Priority() const override { return ModulePriority::DataTable; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    // Asset names are resolved against this folder; when none is set, against Paths::ContentRoot().
    void SetContentRoot(std::string root) { m_contentRoot = std::move(root); }
    const std::string& ContentRoot() const { return m_contentRoot; }
    void SetFileReader(FileReader reader) { m_fileReader = std::move(reader); }
    // Where the events go; by default the EventPool of the current module registry.
    void SetEventPool(EventPool* pool) { m_eventPool = pool; }

    // Null, with an error logged, when the table already exists.
    std::shared_ptr<DataTableBase> CreateDataTable(const std::string& rowTypeName, RowFactory factory,
                                                   const std::string& name = "");
    bool HasDataTable(const std::string& rowTypeName, const std::string& name = "") const;
    std::shared_ptr<DataTableBase> GetDataTable(const std::string& rowTypeName,
                                                const std::string& name = "") const;
    std::vector<std::shared_ptr<DataTableBase>> GetAllDataTables() const;
    bool DestroyDataTable(const std::string& rowTypeName, const std::string& name = "");
    int Count() const { return static_cast<int>(m_tables.size()); }

    // Typed forms for row classes that carry their registered `TypeName`.
    template <class T>
    DataTable<T> CreateDataTable(const std::string& name = "") {
        auto table = CreateDataTable(
            T::TypeName, [] { return std::unique_ptr<DataTableRow>(new T()); }, name);
        if (table) table->SetRowPlacement(DataTableBase::RowPlacement::Of<T>());
        return DataTable<T>(std::move(table));
    }
    template <class T>
    bool HasDataTable(const std::string& name = "") const {
        return HasDataTable(T::TypeName, name);
    }
    template <class T>
    DataTable<T> GetDataTable(const std::string& name = "") const {
        return DataTable<T>(GetDataTable(T::TypeName, name));
    }
    template <class T>
    bool DestroyDataTable(const std::string& name = "") {
        return DestroyDataTable(T::TypeName, name);
    }

    // Called by DataTableBase::ReadData.
    void QueueRead(DataTableBase& table, const std::string& assetName, int priority, void* userData);
    // A request refused before any read (bad name, unknown row class, table already there): reported as
    // a failure event at the next update, so that whoever waits for the file hears of it.
    void ReportFailure(const std::string& assetName, const std::string& errorMessage, void* userData);
    int PendingReadCount() const { return static_cast<int>(m_pending.size()); }

private:
    struct Pending {
        std::weak_ptr<DataTableBase> table;
        std::string assetName;
        int priority;
        std::int64_t sequence;
        void* userData;
        std::string refusal;  // non-empty: fire this failure without reading
    };

    bool ReadFile(const std::string& assetName, std::vector<std::uint8_t>& bytes, std::string& error) const;
    EventPool* Events() const;
    void FireSuccess(const std::string& assetName, float duration, void* userData);
    void FireFailure(const std::string& assetName, const std::string& error, void* userData);

    std::map<std::pair<std::string, std::string>, std::shared_ptr<DataTableBase>> m_tables;
    std::vector<std::pair<std::string, std::string>> m_creationOrder;
    std::vector<Pending> m_pending;
    std::int64_t m_sequence = 0;
    std::string m_contentRoot;
    FileReader m_fileReader;
    EventPool* m_eventPool = nullptr;
};

}  // namespace plat
