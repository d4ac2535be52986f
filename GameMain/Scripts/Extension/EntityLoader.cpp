/*
 * Follows an owner's entity shows from request to hide. A request files the callback under its
 * serial id, and the success event from the pool moves it on by recording the entity and calling
 * that callback. An id given up before its report goes to a cancelled set, and its entity is
 * hidden when the report comes. The event handlers are subscribed in Create and outlive the
 * release to the reference pool for as long as cancelled ids remain.
 */
#include "GameMain/Scripts/Extension/EntityLoader.h"

#include <exception>

#include "GameMain/Scripts/Extension/EntityExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

namespace {
plat::EventPool& Events() {
    return plat::ModuleRegistry::Require().Get<plat::EventPool>();
}
}  // namespace

plat::EntityModule& EntityLoader::Entities() {
    return plat::ModuleRegistry::Require().Get<plat::EntityModule>();
}

EntityLoader* EntityLoader::Create(void* owner) {
    auto* loader = plat::ReferencePool::Acquire<EntityLoader>();
    loader->m_owner = owner;
    // Must be reset for the new owner, or the loader would stop listening as soon as its last
    // cancelled show was settled.
    loader->m_released = false;
    // A loader released with shows still on their way may still be listening; its given-up shows keep
    // being hidden for the new owner. One that listened to an earlier event pool starts afresh.
    if (loader->Handlers().SubscribeOnce(Events())) loader->m_cancelled.clear();
    loader->m_listening = true;
    return loader;
}

int EntityLoader::ShowEntity(int entityId, const std::string& entityLogicType, ShowCallback onShowSuccess,
                             void* userData) {
    plat::EntityModule& entities = Entities();
    return ShowEntity(entityId, EntityExtension::GenerateSerialId(entities), entityLogicType,
                      std::move(onShowSuccess), userData);
}

int EntityLoader::ShowEntity(int entityId, int serialId, const std::string& entityLogicType,
                             ShowCallback onShowSuccess, void* userData) {
    // Filed before the request goes out, so the report finds it. An empty callback is filed too:
    // the key, not the function, marks the show as this loader's.
    m_dicCallback[serialId] = std::move(onShowSuccess);
    EntityExtension::ShowEntity(Entities(), serialId, entityId, entityLogicType, userData);
    return serialId;
}

// False while the show is still pending, since an entity is recorded only when its success event
// arrives.
bool EntityLoader::HasEntity(int serialId) const {
    plat::Entity* e = GetEntity(serialId);
    return e && !e->IsDestroyed();
}

plat::Entity* EntityLoader::GetEntity(int serialId) const {
    auto it = m_dicSerial2Entity.find(serialId);
    return it == m_dicSerial2Entity.end() ? nullptr : it->second;
}

void EntityLoader::CancelPending(int serialId) {
    plat::EntityModule& entities = Entities();
    if (entities.IsLoadingEntity(serialId)) {
        entities.HideEntity(serialId);  // the module lets the asset go on arrival
    } else {
        m_cancelled.insert(serialId);  // shown but not yet reported: hidden when the report comes
    }
}

void EntityLoader::HideEntity(int serialId) {
    plat::Entity* entity = GetEntity(serialId);
    // The callback entry stays after a successful show, so it means pending only when no entity is
    // recorded.
    const bool pending = !entity && m_dicCallback.count(serialId) != 0;
    // Both entries go before anything is hidden, so a repeated call for this id finds nothing and
    // returns.
    m_dicSerial2Entity.erase(serialId);
    m_dicCallback.erase(serialId);
    if (pending) {
        CancelPending(serialId);
        return;
    }
    if (!entity) return;
    plat::EntityModule& entities = Entities();
    if (!entities.HasEntity(serialId)) return;  // hidden elsewhere already
    // Children this loader recorded are hidden first, by the same steps. Others are detached, so
    // that they are no longer children when this entity is hidden.
    for (plat::Entity* child : entities.GetChildEntities(serialId)) {
        if (m_dicSerial2Entity.count(child->Id())) {
            HideEntity(child->Id());
        } else {
            entities.DetachEntity(child->Id());
        }
    }
    entities.HideEntity(serialId);
}

void EntityLoader::HideEntity(plat::Entity* entity) {
    if (!entity) return;
    HideEntity(entity->Id());
}

void EntityLoader::HideAllEntity() {
    plat::EntityModule& entities = Entities();
    std::vector<int> goWithParent;
    for (auto& [serialId, entity] : m_dicSerial2Entity) {
        if (!entities.HasEntity(serialId)) continue;
        plat::Entity* parent = entities.GetParentEntity(serialId);
        if (!parent) continue;
        if (m_dicSerial2Entity.count(parent->Id())) {
            goWithParent.push_back(serialId);
        } else {
            // The parent is not recorded here, so the link is cut and the entity is hidden by
            // itself below.
            entities.DetachEntity(serialId);
        }
    }
    for (int id : goWithParent) {
        m_dicSerial2Entity.erase(id);
        m_dicCallback.erase(id);
    }
    m_tempList.clear();
    // The ids are copied first because HideEntity erases from the map, which would break a loop
    // running over it.
    for (auto& [serialId, entity] : m_dicSerial2Entity) m_tempList.push_back(serialId);
    for (int id : m_tempList) HideEntity(id);
    // Shows still on their way are given up too.
    m_tempList.clear();
    // Each hide above also erased its callback, so the entries left belong to shows without an
    // entity. For example, with 4 shown and 5 pending, only 5 is collected here.
    for (auto& [serialId, cb] : m_dicCallback) m_tempList.push_back(serialId);
    m_dicSerial2Entity.clear();
    m_dicCallback.clear();
    for (int id : m_tempList) CancelPending(id);
    m_tempList.clear();
}

// Hears the success events of the whole pool, including those for other loaders' entities, and
// sorts them by serial id: filed here, cancelled here, or neither.
void EntityLoader::OnShowEntitySuccess(void*, plat::GameEventArgs& e) {
    auto& success = static_cast<plat::ShowEntitySuccessEventArgs&>(e);
    plat::Entity* entity = success.Entity;
    if (!entity) return;
    const int serialId = entity->Id();
    auto it = m_dicCallback.find(serialId);
    if (it != m_dicCallback.end()) {
        // Recorded before the callback runs, so the callback can already find the entity through
        // GetEntity or hide it.
        m_dicSerial2Entity[serialId] = entity;
        if (it->second) {
            ShowCallback callback = it->second;  // the callback may hide or show more
            callback(entity);
        }
        return;
    }
    // In neither collection: another requester's entity, which is left alone.
    if (!m_cancelled.erase(serialId)) return;
    // A failing hide is only logged, so the check below still runs and a released loader can stop
    // listening.
    try {
        Entities().HideEntity(serialId);
    } catch (const std::exception&) {
        plat::Log::Error("hide entity without dicCallback error. EntityId={}", serialId);
    }
    StopListeningWhenDone();
}

// A cancelled show that fails needs no hide and is just struck off. For a live one the callback is
// dropped uncalled, so the owner gets no word beyond the log warning.
void EntityLoader::OnShowEntityFail(void*, plat::GameEventArgs& e) {
    auto& failure = static_cast<plat::ShowEntityFailureEventArgs&>(e);
    if (m_cancelled.erase(failure.EntityId)) StopListeningWhenDone();
    if (m_dicCallback.erase(failure.EntityId)) {
        plat::Log::Warning("{} Show entity failure with error message '{}'.", fmt::ptr(m_owner),
                           failure.ErrorMessage);
    }
}

// Entities already shown are forgotten, not hidden, so the owner has to hide them before the
// release. With 7 shown and 8 pending, only 8 becomes cancelled, and the loader listens on until 8
// is reported.
void EntityLoader::Clear() {
    // Shows requested and not yet arrived are given up with the owner.
    for (auto& [serialId, callback] : m_dicCallback)
        if (!m_dicSerial2Entity.count(serialId)) m_cancelled.insert(serialId);
    m_owner = nullptr;
    m_dicSerial2Entity.clear();
    m_dicCallback.clear();
    m_tempList.clear();
    // Set before the check below, which does nothing for a loader that is still owned.
    m_released = true;
    StopListeningWhenDone();
}

// The handlers are bound to this object, so they must leave the event pool before its memory goes.
EntityLoader::~EntityLoader() {
    StopListening();
}

// Both conditions are needed: an owned loader keeps listening even with nothing cancelled, because
// new shows may follow.
void EntityLoader::StopListeningWhenDone() {
    if (m_released && m_cancelled.empty()) StopListening();
}

void EntityLoader::StopListening() {
    m_cancelled.clear();
    // Clear and the destructor can both lead here; the flag lets only the first call unsubscribe.
    if (!m_listening) return;
    m_listening = false;
    Handlers().UnsubscribeFromCurrent();
}

// Built anew for each use instead of being stored. That works because handlers are matched by
// owner and member, not by identity.
ShowResultHandlers EntityLoader::Handlers() {
    return ShowResultHandlers(plat::ShowEntitySuccessEventArgs::EventId,
                              plat::EventHandler::Of(this, &EntityLoader::OnShowEntitySuccess),
                              plat::ShowEntityFailureEventArgs::EventId,
                              plat::EventHandler::Of(this, &EntityLoader::OnShowEntityFail));
}

}  // namespace Varnel
