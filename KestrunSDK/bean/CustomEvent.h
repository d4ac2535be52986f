#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KestrunSDKNS {

// A third-party event with its parameter maps; the maps hold any JSON value and are left out when absent.
struct CustomEvent {
    using Map = nlohmann::ordered_json;  // an object

    std::string eventName;
    std::string eventTag;
    std::optional<Map> partnerParameter;
    std::optional<Map> callbackParameter;
    std::optional<Map> revenue;
    std::string callbackId;
    std::optional<Map> logs;

    // Only the parts that are set: blank texts and absent maps are left out.
    nlohmann::ordered_json ToDictionary() const;
    std::string ToJson() const { return ToDictionary().dump(); }
};

}  // namespace KestrunSDKNS
