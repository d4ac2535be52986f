#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Names of the 32 object layers (the object's layer decides its colliders' physics layer).
class PhysicsLayers {
public:
    static constexpr int Count = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Claims a layer index for a name; false (logged) for an index out of range.
    static bool SetLayerName(int layer, std::string name);
    // Bit mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

private:
    static std::array<std::string, Count>& Names();
};

}  // namespace plat
