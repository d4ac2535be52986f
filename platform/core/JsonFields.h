#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/OrderedDictionary.h"

namespace plat {

// Binds plain records to JSON by field name. A record lists its fields once, for both directions:
//
//     struct BuildInfo {
//         std::string GameVersion;
//         int InternalGameVersion = 0;
//         template <class V> void JsonFields(V& v) {
//             v("GameVersion", GameVersion);
//             v("InternalGameVersion", InternalGameVersion);
//         }
//     };
//     BuildInfo info;
//     bool ok = plat::JsonRead(text, info, "BuildInfo");
//
// Reading: keys missing from the text keep the record's defaults, unknown keys are ignored, a value of the
// wrong type keeps the default and logs a warning naming the field. Malformed text logs an error naming
// `what` and the position, and answers false; nothing is thrown to the caller.
// Field types: bool, integers, float, double, std::string, records with JsonFields, std::vector of these,
// std::map<std::string, T> and plat::OrderedDictionary<std::string, T>.
class JsonBinding {
public:
    template <class T>
    static constexpr bool IsRecord = requires(T& t, JsonBinding& v) {
        t.JsonFields(v);
    };

    // Record <- JSON.
    class Reader {
    public:
        Reader(const nlohmann::ordered_json& object, std::string path)
            : m_object(object), m_path(std::move(path)) {}
        template <class T>
        void operator()(const char* name, T& field) {
            if (!m_object.is_object()) return;
            auto it = m_object.find(name);
            if (it == m_object.end()) return;
            ReadValue(*it, field, m_path + "." + name);
        }

    private:
        const nlohmann::ordered_json& m_object;
        std::string m_path;
    };

    // Record -> JSON.
    class Writer {
    public:
        explicit Writer(nlohmann::ordered_json& object) : m_object(object) {}
        template <class T>
        void operator()(const char* name, T& field) {
            m_object[name] = WriteValue(field);
        }

    private:
        nlohmann::ordered_json& m_object;
    };

    template <class T>
    static void ReadValue(const nlohmann::ordered_json& j, T& out, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean())
                out = j.get<bool>();
            else
                Mismatch(path, "a bool");
        } else if constexpr (std::is_integral_v<T>) {
            if (j.is_number_integer() && InRange<T>(j))
                out = j.get<T>();
            else if (j.is_number_float() && InRangeFloat<T>(j.get<double>()))
                out = static_cast<T>(j.get<double>());
            else
                Mismatch(path, "an integer in range");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (j.is_number())
                out = static_cast<T>(j.get<double>());
            else
                Mismatch(path, "a number");
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (j.is_number_integer() && InRange<std::underlying_type_t<T>>(j)) {
                raw = j.get<std::underlying_type_t<T>>();
                out = static_cast<T>(raw);
            } else {
                Mismatch(path, "an integer");
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string())
                out = j.get<std::string>();
            else
                Mismatch(path, "a string");
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) {
                Mismatch(path, "an array");
                return;
            }
            T result;
            for (std::size_t i = 0; i < j.size(); ++i) {
                typename T::value_type item{};
                ReadValue(j[i], item, path + "[" + std::to_string(i) + "]");
                result.push_back(std::move(item));
            }
            out = std::move(result);
        } else if constexpr (IsStringMap<T>::value) {
            if (!j.is_object()) {
                Mismatch(path, "an object");
                return;
            }
            T result;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::mapped_type item{};
                ReadValue(it.value(), item, path + "." + it.key());
                result[it.key()] = std::move(item);
            }
            out = std::move(result);
        } else if constexpr (IsRecord<T>) {
            if (!j.is_object()) {
                Mismatch(path, "an object");
                return;
            }
            Reader reader(j, path);
            out.JsonFields(reader);
        } else {
            static_assert(sizeof(T) == 0, "type not supported by the JSON binding");
        }
    }

    template <class T>
    static nlohmann::ordered_json WriteValue(T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return ShortestFloat(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (auto& item : value) array.push_back(WriteValue(item));
            return array;
        } else if constexpr (IsStringMap<T>::value) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (auto& [k, v] : value) object[k] = WriteValue(v);
            return object;
        } else if constexpr (IsRecord<T>) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            Writer writer(object);
            value.JsonFields(writer);
            return object;
        } else {
            static_assert(sizeof(T) == 0, "type not supported by the JSON binding");
        }
    }

    // Parses text; false (and an error naming `what` and the position) when malformed.
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string_view what);

    template <class T>
    void operator()(const char*, T&) {}  // only for the IsRecord test

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsStringMap : std::false_type {};
    template <class T>
    struct IsStringMap<std::map<std::string, T>> : std::true_type {};
    template <class T>
    struct IsStringMap<OrderedDictionary<std::string, T>> : std::true_type {};

    template <class T>
    static bool InRange(const nlohmann::ordered_json& j) {
        if (j.is_number_unsigned()) {
            return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
        std::int64_t v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            return v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max();
        } else {
            return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
        }
    }
    template <class T>
    static bool InRangeFloat(double d) {
        return d == static_cast<double>(static_cast<std::int64_t>(d)) &&
               d >= static_cast<double>(std::numeric_limits<T>::min()) &&
               d <= static_cast<double>(std::numeric_limits<T>::max());
    }
    static void Mismatch(const std::string& path, const char* expected);
    // The double nearest the float's shortest decimal text, so 0.1f is written "0.1" and reads back exactly.
    static double ShortestFloat(float value);
};

// Reads a record from JSON text; see JsonBinding. False on malformed text or a non-object root.
template <class T>
bool JsonRead(std::string_view text, T& record, std::string_view what = "json") {
    nlohmann::ordered_json root;
    if (!JsonBinding::Parse(text, root, what)) return false;
    if (!root.is_object()) {
        Log::Error("Can not read {} from JSON: the text is not an object.", what);
        return false;
    }
    JsonBinding::ReadValue(root, record, std::string(what));
    return true;
}

// Writes a record as compact JSON text, fields in the order the record lists them.
template <class T>
std::string JsonWrite(const T& record, int indent = -1) {
    return JsonBinding::WriteValue(const_cast<T&>(record)).dump(indent);
}

}  // namespace plat
