#pragma once

// How each kind of value is written to and read from the JSON tree. Included by Archive.h; add a
// specialisation of SerialCodec<T> to teach the serialiser a new leaf type.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/BigInteger.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

// A record: anything with a Visit(Archive&) member.
template <class T>
concept SerialRecord = requires(T& t, Archive& a) {
    t.Visit(a);
};

// A record that may be stored through a pointer to its base: it names its own type, and the derived
// types are registered in the TypeRegistry under that name with the base as key.
template <class T>
concept SerialPolymorphic = SerialRecord<T> && requires(const T& t) {
    { t.SerialTypeName() } -> std::convertible_to<std::string>;
};

// Save(value, context) gives the JSON of a value; Load(json, value, context) overwrites the value and
// answers false when the JSON is of the wrong kind (the value is then left as it was).
template <class T, class Enable = void>
struct SerialCodec;

template <class T>
nlohmann::json SerialSave(T& value, Archive::Context& context) {
    return SerialCodec<T>::Save(value, context);
}

template <class T>
bool SerialLoad(const nlohmann::json& source, T& value, Archive::Context& context) {
    return SerialCodec<T>::Load(source, value, context);
}

// Loads one element of a collection under a path segment; a wrong element warns and answers false.
template <class T>
bool SerialLoadElement(const nlohmann::json& source, T& value, Archive::Context& context,
                       std::string segment) {
    context.path.push_back(std::move(segment));
    bool ok = SerialCodec<T>::Load(source, value, context);
    if (!ok) context.Warn("has the wrong type; skipped");
    context.path.pop_back();
    return ok;
}

template <>
struct SerialCodec<bool> {
    static nlohmann::json Save(const bool& v, Archive::Context&) { return v; }
    static bool Load(const nlohmann::json& j, bool& v, Archive::Context&) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
};

template <class T>
struct SerialCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static nlohmann::json Save(const T& v, Archive::Context&) { return v; }
    static bool Load(const nlohmann::json& j, T& v, Archive::Context&) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            v = static_cast<T>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        auto s = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                s > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) return false;
        }
        v = static_cast<T>(s);
        return true;
    }
};

// Finite values as numbers (a double prints with enough digits to give the same float back); the
// non-finite ones as text, since JSON has no number for them.
template <class T>
struct SerialCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static nlohmann::json Save(const T& v, Archive::Context&) {
        if (std::isnan(v)) return "nan";
        if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
        return static_cast<double>(v);
    }
    static bool Load(const nlohmann::json& j, T& v, Archive::Context&) {
        if (j.is_number()) {
            v = static_cast<T>(j.get<double>());
            return true;
        }
        if (!j.is_string()) return false;
        const auto& s = j.get_ref<const std::string&>();
        if (s == "inf")
            v = std::numeric_limits<T>::infinity();
        else if (s == "-inf")
            v = -std::numeric_limits<T>::infinity();
        else if (s == "nan")
            v = std::numeric_limits<T>::quiet_NaN();
        else
            return false;
        return true;
    }
};

template <class T>
struct SerialCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static nlohmann::json Save(const T& v, Archive::Context&) { return static_cast<U>(v); }
    static bool Load(const nlohmann::json& j, T& v, Archive::Context& c) {
        U raw{};
        if (!SerialCodec<U>::Load(j, raw, c)) return false;
        v = static_cast<T>(raw);
        return true;
    }
};

template <>
struct SerialCodec<std::string> {
    static nlohmann::json Save(const std::string& v, Archive::Context&) { return v; }
    static bool Load(const nlohmann::json& j, std::string& v, Archive::Context&) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
};

template <SerialRecord T>
struct SerialCodec<T> {
    static nlohmann::json Save(T& v, Archive::Context& c) {
        nlohmann::json out = nlohmann::json::object();
        Archive ar(out, c);
        v.Visit(ar);
        return out;
    }
    static bool Load(const nlohmann::json& j, T& v, Archive::Context& c) {
        if (!j.is_object()) return false;
        Archive ar(j, c);
        v.Visit(ar);
        return true;
    }
};

template <class T>
struct SerialCodec<std::optional<T>> {
    static nlohmann::json Save(std::optional<T>& v, Archive::Context& c) {
        return v ? SerialSave(*v, c) : nlohmann::json(nullptr);
    }
    static bool Load(const nlohmann::json& j, std::optional<T>& v, Archive::Context& c) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        T made{};
        if (!SerialLoad(j, made, c)) return false;
        v = std::move(made);
        return true;
    }
};

// Shared objects keep their identity in memory; the file holds each one by value. A polymorphic
// record carries its registered type name so that it comes back as the type it was saved as.
template <class T>
struct SerialCodec<std::shared_ptr<T>> {
    static constexpr const char* TypeKey = "$type";

    static nlohmann::json Save(std::shared_ptr<T>& v, Archive::Context& c) {
        if (!v) return nullptr;
        nlohmann::json out = SerialSave(*v, c);
        if constexpr (SerialPolymorphic<T>) out[TypeKey] = std::string(v->SerialTypeName());
        return out;
    }
    static bool Load(const nlohmann::json& j, std::shared_ptr<T>& v, Archive::Context& c) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        if (!j.is_object()) return false;
        std::shared_ptr<T> made;
        if constexpr (SerialPolymorphic<T>) {
            auto type = j.find(TypeKey);
            if (type != j.end() && type->is_string()) {
                made = std::shared_ptr<T>(TypeRegistry::TryCreate<T>(type->get<std::string>()));
                if (!made)
                    c.Warn("names an unknown type '" + type->get<std::string>() + "'; loaded as its base");
            }
        }
        if (!made) {
            if constexpr (std::is_abstract_v<T>) {
                return false;
            } else {
                made = std::make_shared<T>();
            }
        }
        if (!SerialLoad(j, *made, c)) return false;
        v = std::move(made);
        return true;
    }
};

template <class T>
struct SerialCodec<std::vector<T>> {
    static nlohmann::json Save(std::vector<T>& v, Archive::Context& c) {
        nlohmann::json out = nlohmann::json::array();
        if constexpr (std::is_same_v<T, bool>) {
            for (bool b : v) out.push_back(b);
        } else {
            for (auto& e : v) out.push_back(SerialSave(e, c));
        }
        return out;
    }
    static bool Load(const nlohmann::json& j, std::vector<T>& v, Archive::Context& c) {
        if (!j.is_array()) return false;
        std::vector<T> made;
        made.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T e{};
            if (SerialLoadElement(j[i], e, c, "[" + std::to_string(i) + "]")) made.push_back(std::move(e));
        }
        v = std::move(made);
        return true;
    }
};

// Tuples and pairs by position; a missing or wrong member keeps its default.
template <class Tuple>
struct SerialTupleCodec {
    static nlohmann::json Save(Tuple& v, Archive::Context& c) {
        nlohmann::json out = nlohmann::json::array();
        std::apply([&](auto&... e) { (out.push_back(SerialSave(e, c)), ...); }, v);
        return out;
    }
    static bool Load(const nlohmann::json& j, Tuple& v, Archive::Context& c) {
        if (!j.is_array()) return false;
        Tuple made{};
        LoadAt(j, made, c, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
        v = std::move(made);
        return true;
    }

private:
    template <std::size_t... I>
    static void LoadAt(const nlohmann::json& j, Tuple& t, Archive::Context& c, std::index_sequence<I...>) {
        ((I < j.size() ? (void)SerialLoadElement(j[I], std::get<I>(t), c, "[" + std::to_string(I) + "]")
                       : (void)0),
         ...);
    }
};

template <class... T>
struct SerialCodec<std::tuple<T...>> : SerialTupleCodec<std::tuple<T...>> {};
template <class A, class B>
struct SerialCodec<std::pair<A, B>> : SerialTupleCodec<std::pair<A, B>> {};

// Maps as arrays of [key, value] pairs, since keys may be numbers, enums, texts or dates. A damaged
// entry is skipped; a repeated key keeps its first value.
template <class Map>
struct SerialMapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;

    static nlohmann::json Save(Map& v, Archive::Context& c) {
        nlohmann::json out = nlohmann::json::array();
        for (auto& entry : v) {
            K key = entry.first;
            out.push_back(nlohmann::json::array({SerialSave(key, c), SerialSave(entry.second, c)}));
        }
        return out;
    }
    template <class Insert>
    static bool LoadWith(const nlohmann::json& j, Map& v, Archive::Context& c, Insert insert) {
        if (!j.is_array()) return false;
        Map made{};
        for (std::size_t i = 0; i < j.size(); ++i) {
            const auto& e = j[i];
            c.path.push_back("[" + std::to_string(i) + "]");
            K key{};
            V value{};
            if (!e.is_array() || e.size() != 2 || !SerialLoad(e[0], key, c) || !SerialLoad(e[1], value, c)) {
                c.Warn("is not a valid entry; skipped");
            } else if (!insert(made, std::move(key), std::move(value))) {
                c.Warn("repeats a key; skipped");
            }
            c.path.pop_back();
        }
        v = std::move(made);
        return true;
    }
    static bool Load(const nlohmann::json& j, Map& v, Archive::Context& c) {
        return LoadWith(
            j, v, c, [](Map& m, K&& k, V&& val) { return m.emplace(std::move(k), std::move(val)).second; });
    }
};

template <class K, class V, class C, class A>
struct SerialCodec<std::map<K, V, C, A>> : SerialMapCodec<std::map<K, V, C, A>> {};

// Enumerated in insertion order, and kept in it.
template <class K, class V, class H, class E>
struct SerialCodec<OrderedDictionary<K, V, H, E>> : SerialMapCodec<OrderedDictionary<K, V, H, E>> {
    using Map = OrderedDictionary<K, V, H, E>;
    static bool Load(const nlohmann::json& j, Map& v, Archive::Context& c) {
        return SerialMapCodec<Map>::LoadWith(
            j, v, c, [](Map& m, K&& k, V&& val) { return m.TryAdd(k, std::move(val)); });
    }
};

// Decimal text: exact at any size.
template <>
struct SerialCodec<BigInteger> {
    static nlohmann::json Save(const BigInteger& v, Archive::Context&) { return v.ToString(); }
    static bool Load(const nlohmann::json& j, BigInteger& v, Archive::Context&) {
        if (j.is_number_integer()) {
            v = j.is_number_unsigned() ? BigInteger(j.get<std::uint64_t>())
                                       : BigInteger(j.get<std::int64_t>());
            return true;
        }
        if (!j.is_string()) return false;
        BigInteger parsed;
        if (!BigInteger::TryParse(j.get_ref<const std::string&>(), parsed)) return false;
        v = std::move(parsed);
        return true;
    }
};

// Raw ticks, no zone conversion; a kind other than unspecified rides along as [ticks, kind].
template <>
struct SerialCodec<DateTime> {
    static nlohmann::json Save(const DateTime& v, Archive::Context&) {
        if (v.Kind() == DateTimeKind::Unspecified) return v.Ticks();
        return nlohmann::json::array({v.Ticks(), static_cast<int>(v.Kind())});
    }
    static bool Load(const nlohmann::json& j, DateTime& v, Archive::Context& c) {
        std::int64_t ticks = 0;
        int kind = 0;
        if (j.is_array() && j.size() == 2) {
            if (!SerialCodec<std::int64_t>::Load(j[0], ticks, c) || !SerialCodec<int>::Load(j[1], kind, c))
                return false;
            if (kind < 0 || kind > 2) return false;
        } else if (!SerialCodec<std::int64_t>::Load(j, ticks, c)) {
            return false;
        }
        if (ticks < 0 || ticks > DateTime::MaxTicks) return false;
        v = DateTime(ticks, static_cast<DateTimeKind>(kind));
        return true;
    }
};

// The names of the fields a record writes.
template <SerialRecord T>
std::vector<std::string> SerialFieldNames() {
    T record{};
    Archive::Context context;
    const nlohmann::json saved = SerialSave(record, context);
    std::vector<std::string> names;
    for (const auto& [name, value] : saved.items()) names.push_back(name);
    return names;
}

template <class T>
void Archive::Field(std::string_view name, T& value) {
    if (m_mode == Mode::Save) {
        (*m_target)[std::string(name)] = SerialCodec<T>::Save(value, m_context);
        return;
    }
    auto it = m_source->find(std::string(name));
    if (it == m_source->end()) return;
    m_context.path.emplace_back(name);
    if (!SerialCodec<T>::Load(*it, value, m_context)) m_context.Warn("has the wrong type; kept its default");
    m_context.path.pop_back();
}

}  // namespace plat
