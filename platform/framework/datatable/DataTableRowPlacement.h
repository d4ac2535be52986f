#pragma once

#include <cstddef>
#include <new>
#include <string>

#include "platform/framework/datatable/DataTableRow.h"

namespace plat {

// How a row class is made in given memory, so that the rows of one file lie side by side in one block
// instead of a heap block each. Row classes register theirs beside their factory, by type name.
struct DataTableRowPlacement {
    std::size_t size = 0, align = 0;
    DataTableRow* (*construct)(void* at) = nullptr;
    explicit operator bool() const { return construct != nullptr; }

    template <class T>
    static DataTableRowPlacement Of() {
        return {sizeof(T), alignof(T), [](void* at) -> DataTableRow* { return new (at) T(); }};
    }
    static void Register(const std::string& rowTypeName, DataTableRowPlacement placement);
    // Empty for a name never registered.
    static DataTableRowPlacement Find(const std::string& rowTypeName);
};

}  // namespace plat
