/*
 * Keeps one process-wide map from row type name to placement. Register fills it, and Find returns
 * a copy, so a caller's placement stays unchanged by later registrations.
 */
#include "platform/framework/datatable/DataTableRowPlacement.h"

#include <map>

namespace plat {

namespace {
std::map<std::string, DataTableRowPlacement>& Placements() {
    // Built on first use, so a Register call made during static initialization of another source
    // file finds a constructed map.
    static std::map<std::string, DataTableRowPlacement> placements;
    return placements;
}
}  // namespace

void DataTableRowPlacement::Register(const std::string& rowTypeName, DataTableRowPlacement placement) {
    Placements()[rowTypeName] = placement;
}

DataTableRowPlacement DataTableRowPlacement::Find(const std::string& rowTypeName) {
    auto it = Placements().find(rowTypeName);
    return it == Placements().end() ? DataTableRowPlacement{} : it->second;
}

}  // namespace plat
