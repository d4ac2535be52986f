/*
 * Turns a 64-bit seed into four state words, steps them in NextU64, and cuts the float, double and
 * integer draws from its output. Bounded may call NextU64 more than once, so an integer draw does
 * not take a fixed number of steps. The shared generator sits in one function-local slot, which
 * Global fills on demand and SeedGlobal overwrites.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace plat {

namespace {

// Advances x in place, so calling it again on the same variable gives the next word.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must stay within 1 to 63, since a shift by 64 is undefined; the callers pass 7 and 45.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// FNV-1a, for child streams named by text.
std::uint64_t HashName(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001B3ULL;
    }
    return h;
}

// Unbiased integer in [0, bound) (Lemire's multiply-and-reject).
std::uint64_t Bounded(Random& r, std::uint64_t bound) {
    unsigned __int128 m = static_cast<unsigned __int128>(r.NextU64()) * bound;
    std::uint64_t low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, the number of low values to reject so that each result has
        // equally many draws behind it. For bound 3 it is 1, so only low 0 is redrawn. The
        // threshold is below bound, so the costly division can wait until low < bound.
        std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(r.NextU64()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

std::optional<Random>& GlobalSlot() {
    static std::optional<Random> global;
    return global;
}

}  // namespace

Random::Random(std::uint64_t seed) : m_seed(seed) {
    std::uint64_t x = seed;
    for (auto& s : m_state) s = SplitMix(x);
}

std::uint64_t Random::ClockSeed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::uint64_t x = static_cast<std::uint64_t>(now);
    return SplitMix(x);
}

Random& Random::Global() {
    auto& slot = GlobalSlot();
    if (!slot) slot.emplace(ClockSeed());
    return *slot;
}

void Random::SeedGlobal(std::uint64_t seed) {
    GlobalSlot().emplace(seed);
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and cannot round up to 1.
    return static_cast<float>(NextU64() >> 40) * 0x1.0p-24f;
}

float Random::ValueInclusive() {
    // 2^24 + 1 equally likely values k / 2^24, k = 0 .. 2^24: both ends can come up.
    return static_cast<float>(Bounded(*this, (1ULL << 24) + 1)) * 0x1.0p-24f;
}

double Random::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int. Range(3, 7) has span 4 and gives 3 to
    // 6.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bounded(*this, span)));
}

std::int64_t Random::Range64(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    // Unsigned arithmetic wraps, so the span is right even where max - min would overflow the
    // signed type.
    std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Bounded(*this, span));
}

float Random::Uniform(float min, float max) {
    float r = min + Value() * (max - min);
    // Rounding of the product can land on max; keep the range half-open.
    return (r >= max && max > min) ? std::nextafter(max, min) : r;
}

float Random::UniformInclusive(float min, float max) {
    float t = ValueInclusive();
    // min + (max - min) can round to a value other than max, so the end is returned directly.
    return t == 1.0f ? max : min + t * (max - min);
}

Random Random::Child() {
    Random child(NextU64());
    return child;
}

Random Random::Child(std::string_view name) const {
    std::uint64_t x = m_seed ^ HashName(name);
    return Random(SplitMix(x));
}

}  // namespace plat
