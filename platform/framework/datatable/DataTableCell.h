#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace plat {

// The six cell types of a data table and the C++ type that holds each.
enum class DataTableCellType { Int, Long, Float, Bool, String, IntArray };

using DataTableCellValue =
    std::variant<std::int32_t, std::int64_t, float, bool, std::string, std::vector<int>>;

template <class T>
constexpr DataTableCellType CellTypeOf() {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return DataTableCellType::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return DataTableCellType::Long;
    else if constexpr (std::is_same_v<T, float>)
        return DataTableCellType::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return DataTableCellType::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return DataTableCellType::String;
    else {
        static_assert(std::is_same_v<T, std::vector<int>>, "not a cell type of the table format");
        return DataTableCellType::IntArray;
    }
}

// The names used in table headers: int, long, float, bool, string, int[].
const char* CellTypeName(DataTableCellType type);

// Text-form columns that carry no cell (designer notes), as a bit mask of column positions.
constexpr std::uint64_t TextColumns(std::initializer_list<int> columns) {
    std::uint64_t mask = 0;
    for (int c : columns) mask |= std::uint64_t{1} << c;
    return mask;
}

}  // namespace plat
