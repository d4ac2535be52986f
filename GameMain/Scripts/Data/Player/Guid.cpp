/*
 * Draws two 64-bit numbers from a generator seeded once, on first use, and formats them as a GUID
 * text.
 */
#include "GameMain/Scripts/Data/Player/Guid.h"

#include <fmt/format.h>

#include <random>

namespace Varnel::Data {

std::string Guid::NewText() {
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::uint64_t hi = engine(), lo = engine();
    // Version 4, variant 1, as a random GUID carries.
    hi = (hi & ~0xf000ull) | 0x4000ull;
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    lo = (lo & ~(0xc000ull << 48)) | (0x8000ull << 48);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xffff, hi & 0xffff,
                       lo >> 48, lo & 0xffffffffffffull);
}

}  // namespace Varnel::Data
