/*
 * Records why an entity could not be shown, along with the names from the request, in a pooled
 * event object.
 */
#include "platform/framework/ShowEntityFailureEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

ShowEntityFailureEventArgs* ShowEntityFailureEventArgs::Create(
    int entityId, const std::string& entityLogicTypeName, const std::string& entityAssetName,
    const std::string& entityGroupName, const std::string& errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->EntityId = entityId;
    e->EntityLogicTypeName = entityLogicTypeName;
    e->EntityAssetName = entityAssetName;
    e->EntityGroupName = entityGroupName;
    e->ErrorMessage = errorMessage;
    e->UserData = userData;
    return e;
}

// Brings the six fields back to their declared defaults, so an error text from one failure can not
// show up in another.
void ShowEntityFailureEventArgs::Clear() {
    EntityId = 0;
    EntityLogicTypeName.clear();
    EntityAssetName.clear();
    EntityGroupName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
}

}  // namespace plat
