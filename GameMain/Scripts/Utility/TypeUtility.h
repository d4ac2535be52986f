#pragma once

#include <string>

namespace Varnel {

// Full type names of the game's types, as the type registry knows them.
class TypeUtility {
public:
    static constexpr const char* NAMESPACE_NAME = "Varnel";

    // "Varnel.X" for a bare "X"; a name that already has the namespace comes back as it is; "" stays "".
    static std::string GetEntitFullTypeName(const std::string& entityTypeName);
    // Whether a component type of that (bare or full) name is registered: the runtime stand-in for a type.
    static bool GetEntityType(const std::string& entityTypeName);
};

}  // namespace Varnel
