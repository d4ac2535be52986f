#pragma once

#include <string>

// One entry of the data component's list (scene data): the data object to create, by full type name.
struct DataItem {
    bool enable = true;  // kept with the entry; creation does not consult it
    std::string dataTypeName;
};
