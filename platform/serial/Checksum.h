#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// FNV-1a, 64 bits: cheap, and any flipped bit or cut tail of a save changes it.
class Checksum {
public:
    static std::uint64_t Fnv1a64(std::string_view bytes);
    static std::string ToHex(std::uint64_t value);  // 16 lower-case digits
};

}  // namespace plat
