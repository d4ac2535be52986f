/*
 * Translates between text ids and their member names: id to name by a linear scan, name to id
 * through a hash map.
 */
#include "GameMain/Scripts/Definition/WordIDs.h"

#include <unordered_map>

namespace Varnel {
namespace {

const std::unordered_map<std::string_view, WordIDs>& ByName() {
    // Deliberately never freed, so lookups still work during static destruction; the string_view
    // keys point at string literals.
    static const auto* map = [] {
        auto* m = new std::unordered_map<std::string_view, WordIDs>();
        for (const auto& e : kWordIDsNames) m->emplace(e.name, e.id);
        return m;
    }();
    return *map;
}

}  // namespace

const char* WordIDsName(WordIDs id) {
    for (const auto& e : kWordIDsNames)
        if (e.id == id) return e.name;
    return nullptr;
}

bool TryParseWordIDs(std::string_view name, WordIDs& id) {
    auto it = ByName().find(name);
    if (it == ByName().end()) return false;
    id = it->second;
    return true;
}

}  // namespace Varnel
