/*
 * Holds one process-wide table of layer names, filled with its defaults on first use, and turns
 * names into indices by a linear search. Masks are built on top of that search, so renaming a
 * layer changes what later lookups and masks answer.
 */
#include "platform/engine/physics/PhysicsLayers.h"

#include "platform/core/Log.h"

namespace plat {

std::array<std::string, PhysicsLayers::Count>& PhysicsLayers::Names() {
    static std::array<std::string, Count> names = [] {
        std::array<std::string, Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Unclaimed slots hold empty strings, so an empty name would otherwise match layer 3, the
    // first slot without a default.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < Count; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
    static const std::string none;
    return (layer >= 0 && layer < Count) ? Names()[layer] : none;
}

bool PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        Log::Error("PhysicsLayers: layer index {} out of range for \"{}\"", layer, name);
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // "Water" and "UI" together give 1 << 4 | 1 << 5, which is 0x30.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace plat
