/*
 * Completes bare type names with the namespace prefix and asks the registry whether a component of
 * that name exists.
 */
#include "GameMain/Scripts/Utility/TypeUtility.h"

#include "platform/core/TypeRegistry.h"
#include "platform/engine/Component.h"

namespace Varnel {

std::string TypeUtility::GetEntitFullTypeName(const std::string& entityTypeName) {
    if (entityTypeName.empty()) return {};
    const std::string prefix = std::string(NAMESPACE_NAME) + ".";
    // Searching backwards from position 0 can match only at the start, so the prefix is never
    // added twice.
    if (entityTypeName.rfind(prefix, 0) == 0) return entityTypeName;
    return prefix + entityTypeName;
}

bool TypeUtility::GetEntityType(const std::string& entityTypeName) {
    const std::string full = GetEntitFullTypeName(entityTypeName);
    return !full.empty() && plat::TypeRegistry::Has<plat::Component>(full);
}

}  // namespace Varnel
