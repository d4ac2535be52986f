#pragma once

#include <string>
#include <string_view>

namespace Varnel::Data {

// One member of an enumeration declared by a member list: its value and its name.
template <class E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
std::string EnumNameOf(const EnumNameEntry<E> (&members)[N], E value) {
    for (const auto& member : members) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E, std::size_t N>
bool TryParseEnumName(const EnumNameEntry<E> (&members)[N], std::string_view text, E& value) {
    for (const auto& member : members) {
        if (member.name == text) {
            value = member.value;
            return true;
        }
    }
    return false;
}

}  // namespace Varnel::Data
