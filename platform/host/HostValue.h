#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace plat {

class HostObject;

// An argument or result of a host call, boxed as the host sees it: a text, a 32-bit integer, a 32-bit
// float, a bool, a byte array or a host object (the activity, a proxy). Empty means "no value" (void).
using HostObjectRef = std::shared_ptr<HostObject>;
using HostBytes = std::vector<std::uint8_t>;
using HostValue =
    std::variant<std::monostate, std::string, std::int32_t, float, bool, HostBytes, HostObjectRef>;
using HostArgs = std::vector<HostValue>;

// Readers that answer the type's default when the value holds another type.
std::string HostString(const HostValue& v);
std::int32_t HostInt(const HostValue& v);
float HostFloat(const HostValue& v);
bool HostBool(const HostValue& v);
HostObjectRef HostObjectOf(const HostValue& v);
const char* HostTypeName(const HostValue& v);

}  // namespace plat
