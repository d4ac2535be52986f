/*
 * Reads boxed host values without converting them: a reader asks the variant for its one type and
 * falls back to a default otherwise.
 */
#include "platform/host/HostValue.h"

namespace plat {

std::string HostString(const HostValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// An exact type match is needed: a float 2.5 or the text "7" reads as 0.
std::int32_t HostInt(const HostValue& v) {
    const auto* i = std::get_if<std::int32_t>(&v);
    return i ? *i : 0;
}

float HostFloat(const HostValue& v) {
    const auto* f = std::get_if<float>(&v);
    return f ? *f : 0.0f;
}

bool HostBool(const HostValue& v) {
    const auto* b = std::get_if<bool>(&v);
    return b ? *b : false;
}

HostObjectRef HostObjectOf(const HostValue& v) {
    const auto* o = std::get_if<HostObjectRef>(&v);
    return o ? *o : nullptr;
}

// The case numbers follow the order of alternatives in HostValue, so both must change together.
const char* HostTypeName(const HostValue& v) {
    switch (v.index()) {
        case 0:
            return "void";
        case 1:
            return "string";
        case 2:
            return "int";
        case 3:
            return "float";
        case 4:
            return "boolean";
        case 5:
            return "byte[]";
        default:
            return "object";
    }
}

}  // namespace plat
