#pragma once

#include <cstdint>
#include <string_view>

namespace plat {

// A seedable pseudo-random generator (xoshiro256**, seeded through splitmix64). The same seed gives the same
// sequence on every run and machine. Not thread-safe: game randomness is drawn on the main thread.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // The process's shared generator. Seeded from the clock at first use unless SeedGlobal ran before.
    static Random& Global();
    // Reseeds the shared generator (the --seed option, tests).
    static void SeedGlobal(std::uint64_t seed);
    // A seed taken from the clock, for generators that are not meant to repeat.
    static std::uint64_t ClockSeed();

    std::uint64_t Seed() const { return m_seed; }

    std::uint64_t NextU64();
    std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }

    // Uniform float in [0, 1).
    float Value();
    // Uniform float in [0, 1], both ends included (the engine's random value).
    float ValueInclusive();
    // Uniform double in [0, 1).
    double NextDouble();

    // Uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);
    std::int64_t Range64(std::int64_t min, std::int64_t max);
    // min + u * (max - min) with u in [0, 1).
    float Uniform(float min, float max);
    // The engine's float range draw: a uniform float in [min, max], both ends included.
    float UniformInclusive(float min, float max);

    // A generator derived from this one's next draws: deterministic for a given parent state, and the parent
    // moves on (two calls give two different children).
    Random Child();
    // A generator derived from this one's seed and a name, without drawing from this one: the same name gives
    // the same child whatever else was drawn (independent streams per subsystem).
    Random Child(std::string_view name) const;

private:
    std::uint64_t m_seed;
    std::uint64_t m_state[4];
};

}  // namespace plat
