/*
 * Builds a description of a row class that can be used without knowing the class. Of runs the
 * class's own VisitCells once over a default-built row to list the columns, then stores functions
 * that cast a DataTableRow back to that class. Column order and the order of the values function
 * both come from VisitCells, so an index from ColumnIndex also picks the matching entry of values
 * and of TextPositions.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/datatable/DataTableCell.h"
#include "platform/framework/datatable/DataTableRowOf.h"

namespace plat {

// A table as tools see it, taken from the row class itself: name, cells in file order with their
// types, the note columns of the text form, and type-erased parse, encode and read-back of a row.
struct DataTableSchema {
    struct Column {
        std::string name;
        DataTableCellType type;
    };

    std::string tableName;
    std::string rowTypeName;
    std::uint64_t ignoredTextColumns = 0;
    std::vector<Column> columns;  // Id first

    std::function<std::unique_ptr<DataTableRow>()> create;
    std::function<bool(DataTableRow&, std::string_view, const DataTableTextOptions&)> parseText;
    std::function<std::vector<std::uint8_t>(const DataTableRow&)> encodeBody;
    std::function<std::vector<DataTableCellValue>(const DataTableRow&)> values;

    // Text-form position of each cell, in cell order (Id is at 1).
    std::vector<int> TextPositions() const {
        // Column 0 is not given to a cell. With ignoredTextColumns = 0b100 and three columns the
        // result is 1, 3, 4, because bit 2 is skipped. The bound of 64 matters: shifting a 64-bit
        // value by 64 or more is undefined.
        std::vector<int> positions;
        int column = 1;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            while (column < 64 && (ignoredTextColumns >> column & 1)) ++column;
            positions.push_back(column++);
        }
        return positions;
    }

    // Exact, case-sensitive match; the first hit wins and -1 means no such column.
    int ColumnIndex(std::string_view name) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name) return static_cast<int>(i);
        return -1;
    }

    template <class T>
    static DataTableSchema Of(std::string tableName, std::string rowTypeName) {
        DataTableSchema s;
        s.tableName = std::move(tableName);
        s.rowTypeName = std::move(rowTypeName);
        s.ignoredTextColumns = T::IgnoredTextColumns;
        T probe;
        DescribeVisitor describe{&s.columns};
        probe.VisitCells(describe);
        s.create = [] { return std::unique_ptr<DataTableRow>(new T()); };
        // The casts are unchecked, so a row passed to these functions must really be a T, such as
        // one made by this schema's create.
        s.parseText = [](DataTableRow& row, std::string_view line, const DataTableTextOptions& options) {
            return static_cast<T&>(row).ParseText(line, options);
        };
        s.encodeBody = [](const DataTableRow& row) { return static_cast<const T&>(row).EncodeBody(); };
        s.values = [](const DataTableRow& row) {
            ValuesVisitor v;
            // VisitCells takes a non-const row; the const is cast away for a visitor that only
            // copies cells out.
            const_cast<T&>(static_cast<const T&>(row)).VisitCells(v);
            return std::move(v.values);
        };
        return s;
    }

private:
    struct DescribeVisitor {
        std::vector<Column>* columns;
        template <class V>
        void operator()(const char* name, V&) {
            columns->push_back({name, CellTypeOf<V>()});
        }
    };
    struct ValuesVisitor {
        std::vector<DataTableCellValue> values;
        template <class V>
        void operator()(const char*, V& value) {
            // Naming V fixes the stored type to the cell's own type, with no conversion choosing
            // another alternative.
            values.emplace_back(std::in_place_type<V>, value);
        }
    };
};

}  // namespace plat
