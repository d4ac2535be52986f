#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/framework/datatable/DataTableRow.h"
#include "platform/framework/datatable/DataTableRowPlacement.h"

namespace plat {

class DataTableManager;

// One data table: the rows of one row class (and optional table name), in file order, indexed by their
// unique Id. Rows are made by the row factory and parsed from the framed file buffer.
class DataTableBase {
public:
    using RowFactory = std::function<std::unique_ptr<DataTableRow>()>;
    using RowPlacement = DataTableRowPlacement;

    DataTableBase(DataTableManager* manager, std::string rowTypeName, std::string name, RowFactory factory);

    const std::string& RowTypeName() const { return m_rowTypeName; }
    const std::string& Name() const { return m_name; }
    // "RowType" or "RowType.Name".
    std::string FullName() const;

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool HasDataRow(int id) const { return m_index && m_index->rows.count(id) != 0; }
    // Null when no row has the Id.
    std::shared_ptr<const DataTableRow> GetDataRow(int id) const;
    const std::vector<std::shared_ptr<const DataTableRow>>& GetAllDataRows() const { return m_rows; }

    // Starts the asynchronous read of `assetName`; the outcome is fired as a load-data-table success or
    // failure event with `userData` at a later update.
    void ReadData(const std::string& assetName, int priority, void* userData);

    // Frames and parses a whole file: a 7-bit encoded row length, then the row body, until the end. Any
    // fault (a length past the end, a body that does not parse, a repeated Id) fails the whole table,
    // which then holds no rows; `error` names the file (`fileName`), the row and the column.
    bool ParseData(const std::uint8_t* data, std::size_t size, const std::string& fileName,
                   std::string& error, void* userData = nullptr);

    void RemoveAllDataRows();

    // Rows are then made in place in one block per file rather than by the factory; the placement must
    // make the factory's class.
    void SetRowPlacement(RowPlacement placement) { m_placement = placement; }

private:
    // Rows framed in the buffer (stops at the first bad frame; the parse reports it).
    static std::size_t CountFrames(const std::uint8_t* data, std::size_t size);

    DataTableManager* m_manager;
    std::string m_rowTypeName;
    std::string m_name;
    RowFactory m_factory;
    RowPlacement m_placement;
    std::vector<std::shared_ptr<const DataTableRow>> m_rows;
    // Row positions by Id; its nodes come from one arena that goes with the rows, not a heap block each.
    struct Index {
        explicit Index(std::size_t rows) : memory(rows * 48 + 256), rows(&memory) {
            this->rows.reserve(rows);
        }
        std::pmr::monotonic_buffer_resource memory;
        std::pmr::unordered_map<int, std::size_t> rows;
    };
    std::unique_ptr<Index> m_index;
};

}  // namespace plat
