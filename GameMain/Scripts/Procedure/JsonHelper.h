#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/JsonFields.h"

namespace Varnel {

// The game's binding of the JSON reader and writer: records name their fields with a JsonFields visitor.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const T& object) {
        return plat::JsonWrite(object);
    }
    // Null when the text is not JSON of that record (logged).
    template <class T>
    static std::unique_ptr<T> ToObject(const std::string& json) {
        auto object = std::make_unique<T>();
        if (!plat::JsonRead(json, *object, "json")) return nullptr;
        return object;
    }
    // Reading by a run-time type is not supported.
    [[noreturn]] static void ToObject(const std::string& objectType, const std::string& json) {
        (void)objectType;
        (void)json;
        throw std::logic_error("ToObject(Type objectType, string json)");
    }
};

}  // namespace Varnel
