/*
 * Hashes bytes with FNV-1a and writes hashes as hex.
 */
#include "platform/serial/Checksum.h"

#include <fmt/format.h>

namespace plat {

std::uint64_t Checksum::Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Unsigned, as a sign-extended char would also change the upper bits.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Zero-padded: 255 gives 00000000000000ff.
std::string Checksum::ToHex(std::uint64_t value) {
    return fmt::format("{:016x}", value);
}

}  // namespace plat
