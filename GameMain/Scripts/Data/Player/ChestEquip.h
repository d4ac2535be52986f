#pragma once

namespace Varnel {

// One equipment entry of a key-chest opening, handed through the profile to the award screen.
struct ChestEquip {
    int id = 0;
    int level = 0;
    int quality = 0;

    ChestEquip() = default;
    ChestEquip(int id, int level, int quality) : id(id), level(level), quality(quality) {}
};

}  // namespace Varnel
