#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace plat {

// dynamic_cast<T*>(p) with its answer remembered per concrete type of *p. The library answers a cast
// that fails by comparing type names along the class graph; component lookups over every object of a
// scene each frame are mostly such casts. For one concrete type the way from a From* to its T (or the
// lack of one) never changes, so after the first cast it is one look-up and an add.
template <class T, class From>
T* FastCast(From* p) {
    static_assert(std::is_polymorphic_v<From>);
    using Bare = std::remove_cv_t<From>;
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Target, Bare>) {
        return p;
    } else {
        if (!p) return nullptr;
        struct Entry {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool is = false;
        };
        constexpr std::size_t Slots = 64;
        // Per thread: entries are written as types are first met.
        thread_local Entry cache[Slots];
        const std::type_info* type = &typeid(*p);
        const auto key = reinterpret_cast<std::uintptr_t>(type);
        Entry& e = cache[(key * 0x9E3779B97F4A7C15ull) >> 58];
        auto* bytes = reinterpret_cast<const char*>(static_cast<const Bare*>(p));
        if (e.type != type) {
            auto* cast = dynamic_cast<const Target*>(static_cast<const Bare*>(p));
            e.type = type;
            e.is = cast != nullptr;
            e.offset = cast ? reinterpret_cast<const char*>(cast) - bytes : 0;
        }
        if (!e.is) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(bytes + e.offset));
    }
}

}  // namespace plat
