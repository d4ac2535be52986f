#pragma once

namespace Varnel {

// The game's physics layer names: units catch projectiles on their own layers, and templates name
// layers instead of numbers.
class GameLayers {
public:
    static constexpr int Unit = 8;
    static constexpr int Ballistic = 9;
    static constexpr int Weapon = 10;
    // Claims the names and keeps units from meeting units and shots from meeting shots; safe to call more
    // than once.
    static void Register();
};

}  // namespace Varnel
