/*
 * Hands a shown entity, its logic type name and the load duration to handlers through a pooled
 * event object.
 */
#include "platform/framework/ShowEntitySuccessEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

ShowEntitySuccessEventArgs* ShowEntitySuccessEventArgs::Create(plat::Entity* entity,
                                                               const std::string& entityLogicTypeName,
                                                               float duration, void* userData) {
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->Entity = entity;
    e->EntityLogicTypeName = entityLogicTypeName;
    e->Duration = duration;
    e->UserData = userData;
    return e;
}

// Forgets the entity without freeing it, and resets the other fields to their declared defaults.
void ShowEntitySuccessEventArgs::Clear() {
    Entity = nullptr;
    EntityLogicTypeName.clear();
    Duration = 0.0f;
    UserData = nullptr;
}

}  // namespace plat
