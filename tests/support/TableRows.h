#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// A table row made in memory with the numeric cells a case names ("Id" included); every other cell keeps
// its default. For tests and benchmarks that need a record without a table file.
namespace TableRows {

struct NumericCellSetter {
    const std::map<std::string, double>& cells;
    void operator()(const char* name, std::int32_t& value) {
        if (auto it = cells.find(name); it != cells.end()) value = static_cast<std::int32_t>(it->second);
    }
    void operator()(const char* name, float& value) {
        if (auto it = cells.find(name); it != cells.end()) value = static_cast<float>(it->second);
    }
    template <class T>
    void operator()(const char*, T&) {}
};

template <class Row>
std::shared_ptr<Row> Make(const std::map<std::string, double>& cells) {
    NumericCellSetter setter{cells};
    auto row = std::make_shared<Row>();
    row->VisitCells(setter);
    return row;
}

}  // namespace TableRows
