#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/framework/datatable/DataTableBase.h"

namespace plat {

// A typed handle on a table whose rows are of class T. Empty (false) when the table does not exist.
// Holding it keeps the table's rows alive after the table is destroyed in the module.
template <class T>
class DataTable {
public:
    DataTable() = default;
    DataTable(std::nullptr_t) {}
    explicit DataTable(std::shared_ptr<DataTableBase> table) : m_table(std::move(table)) {}

    explicit operator bool() const { return m_table != nullptr; }
    bool operator==(std::nullptr_t) const { return m_table == nullptr; }
    DataTableBase* Base() const { return m_table.get(); }

    int Count() const { return m_table ? m_table->Count() : 0; }
    bool HasDataRow(int id) const { return m_table && m_table->HasDataRow(id); }
    std::shared_ptr<const T> GetDataRow(int id) const {
        return m_table ? std::static_pointer_cast<const T>(m_table->GetDataRow(id)) : nullptr;
    }
    // In file order.
    std::vector<std::shared_ptr<const T>> GetAllDataRows() const {
        std::vector<std::shared_ptr<const T>> rows;
        if (!m_table) return rows;
        rows.reserve(m_table->GetAllDataRows().size());
        for (const auto& row : m_table->GetAllDataRows())
            rows.push_back(std::static_pointer_cast<const T>(row));
        return rows;
    }

private:
    std::shared_ptr<DataTableBase> m_table;
};

}  // namespace plat
