#pragma once

#include <cstdint>
#include <string_view>

namespace plat {

// The id of an event class: FNV-1a of its full name ("plat.ShowEntitySuccessEventArgs",
// "Game.LoadLevelEventArgs"), so ids are fixed across runs and builds. Bit 30 is always set, which keeps
// them clear of the small counter ids that GameEventArgs::IdFor gives.
constexpr int GameEventId(std::string_view fullName) {
    std::uint32_t h = 2166136261u;
    for (char c : fullName) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>((h & 0x3fffffffu) | 0x40000000u);
}

}  // namespace plat
