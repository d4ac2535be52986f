#pragma once

#include <cstdint>
#include <functional>

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/DateTime.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// Date-times as dictionary keys.
struct DateTimeKeyHash {
    std::size_t operator()(const plat::DateTime& d) const noexcept {
        return std::hash<std::int64_t>()(d.Ticks());
    }
};

// (design id, quality) pairs as dictionary keys, for the merge groups.
struct IdQualityKeyHash {
    template <class E>
    std::size_t operator()(const std::pair<int, E>& k) const noexcept {
        return std::hash<long long>()((static_cast<long long>(k.first) << 8) ^
                                      static_cast<long long>(k.second));
    }
};

}  // namespace Varnel::Data

namespace plat {

// Both halves as they are: the integer as decimal text, the float bit-exact (infinite beyond its range).
template <>
struct SerialCodec<Varnel::BIorF> {
    static nlohmann::json Save(Varnel::BIorF& v, Archive::Context& c) {
        return nlohmann::json::array({SerialSave(v.bi, c), SerialSave(v.f, c)});
    }
    static bool Load(const nlohmann::json& j, Varnel::BIorF& v, Archive::Context& c) {
        if (!j.is_array() || j.size() != 2) return false;
        BigInteger bi;
        float f = 0;
        if (!SerialLoad(j[0], bi, c) || !SerialLoad(j[1], f, c)) return false;
        v = Varnel::BIorF(bi, f);
        return true;
    }
};

}  // namespace plat
