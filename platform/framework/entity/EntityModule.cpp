/*
 * Shows, hides, attaches and recycles entities held under caller-given ids. A show takes a free
 * instance from the group's pool or starts a load whose callbacks finish it; both routes meet in
 * InternalShow, which moves the record through its statuses and queues a success or failure event.
 * A hide drops the record at once but leaves the instance in the recycle queue, and the next
 * Update hands it back to the pool. Serial numbers tie each load callback to the request that
 * started it, so an id can be reused while an older load is still under way.
 */
#include "platform/framework/entity/EntityModule.h"

#include <exception>

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/framework/Helper.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityInstanceObject.h"
#include "platform/framework/entity/HideEntityCompleteEventArgs.h"
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"
#include "platform/framework/resource/ResourceModule.h"

namespace plat {

EntityModule::EntityModule() : m_registry(ModuleRegistry::Current()) {}

EntityModule::~EntityModule() = default;

ModuleRegistry& EntityModule::Registry() const {
    if (!m_registry) throw FrameworkException("Entity module has no module registry.");
    return *m_registry;
}

EventPool& EntityModule::Events() const {
    return Registry().Get<EventPool>();
}

Transform* EntityModule::InstanceRoot() {
    if (!m_instanceRoot) {
        GameObject* root = GameObject::Create("Entity Instances");
        World::Instance().DontDestroyOnLoad(root);
        m_instanceRoot = root;
    }
    return m_instanceRoot->transform();
}

bool EntityModule::HasEntityGroup(const std::string& name) const {
    if (name.empty()) throw FrameworkException("Entity group name is invalid.");
    return m_groups.count(name) != 0;
}

EntityGroup* EntityModule::GetEntityGroup(const std::string& name) const {
    if (name.empty()) throw FrameworkException("Entity group name is invalid.");
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : it->second.get();
}

std::vector<EntityGroup*> EntityModule::GetAllEntityGroups() const {
    std::vector<EntityGroup*> out;
    for (auto& [name, g] : m_groups) out.push_back(g.get());
    return out;
}

bool EntityModule::AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval,
                                  int instanceCapacity, float instanceExpireTime, int instancePriority) {
    // HasEntityGroup throws on an empty name, so this method does too. A group named Enemy gets a
    // pool called "Entity Instance Pool (Enemy)" and an object called "Entity Group - Enemy".
    if (HasEntityGroup(name)) return false;
    ObjectPool& pool = Registry().Get<ObjectPoolManager>().CreateSingleSpawnObjectPool(
        "Entity Instance Pool (" + name + ")", instanceAutoReleaseInterval, instanceCapacity,
        instanceExpireTime, instancePriority);
    GameObject* helper = GameObject::Create("Entity Group - " + name, InstanceRoot());
    m_groups.emplace(name, std::make_unique<EntityGroup>(name, &pool, helper));
    return true;
}

// Null means either that no record exists under the id or that the record's entity object is gone;
// HasEntity with the id is still true in the second case.
Entity* EntityModule::GetEntity(int entityId) const {
    auto it = m_entities.find(entityId);
    return it == m_entities.end() ? nullptr : it->second.entity.get();
}

Entity* EntityModule::GetEntity(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
    // The map is ordered by id, so with the asset shown under 9 and 3 the entity of id 3 is
    // returned.
    for (auto& [id, info] : m_entities) {
        Entity* e = info.entity.get();
        if (e && e->EntityAssetName() == assetName) return e;
    }
    return nullptr;
}

std::vector<Entity*> EntityModule::GetEntities(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
    std::vector<Entity*> out;
    for (auto& [id, info] : m_entities) {
        Entity* e = info.entity.get();
        if (e && e->EntityAssetName() == assetName) out.push_back(e);
    }
    return out;
}

std::vector<Entity*> EntityModule::GetAllLoadedEntities() const {
    std::vector<Entity*> out;
    for (auto& [id, info] : m_entities) {
        if (Entity* e = info.entity.get()) out.push_back(e);
    }
    return out;
}

std::vector<int> EntityModule::GetAllLoadingEntityIds() const {
    std::vector<int> out;
    for (auto& [id, l] : m_loading) out.push_back(id);
    return out;
}

bool EntityModule::IsValidEntity(const Entity* entity) const {
    return entity && HasEntity(entity->Id());
}

// Input errors throw here, while a failed load, instantiation or entity callback is reported by a
// failure event. An id that is shown or still loading is refused, so it must be hidden before it
// can be used again.
void EntityModule::ShowEntity(int entityId, const std::string& logicTypeName, const std::string& assetName,
                              const std::string& groupName, int priority, void* userData) {
    if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
    if (groupName.empty()) throw FrameworkException("Entity group name is invalid.");
    if (HasEntity(entityId))
        throw FrameworkException("Entity id '" + std::to_string(entityId) + "' is already exist.");
    if (IsLoadingEntity(entityId))
        throw FrameworkException("Entity '" + std::to_string(entityId) + "' is already being loaded.");
    EntityGroup* group = GetEntityGroup(groupName);
    if (!group) throw FrameworkException("Entity group '" + groupName + "' is not exist.");
    // Subscribed once, before the first show can queue its success event; without it no entity
    // would be marked delivered and the filter in Update would reject them all.
    if (!m_listening) {
        Events().Subscribe(ShowEntitySuccessEventArgs::EventId,
                           EventHandler::Of(this, &EntityModule::OnShowDelivered));
        m_listening = true;
    }

    if (ObjectPoolObject* pooled = group->Pool()->Spawn(assetName)) {
        auto* instance = static_cast<EntityInstanceObject*>(pooled)->Instance();
        InternalShow(entityId, logicTypeName, assetName, group, instance, false, 0.0f, userData);
        return;
    }

    // Each load gets its own serial, since the id alone cannot tell requests apart. Show 7 (serial
    // 1), hide 7, show 7 again (serial 2): the arrival of serial 1 finds itself in m_releaseOnLoad
    // and unloads its asset, while serial 2 still matches the loading record and is shown.
    const int serial = ++m_serial;
    // Stored before LoadAsset is called, because both callbacks look the record up.
    m_loading[entityId] = Loading{serial, logicTypeName, groupName, userData};
    ResourceModule& resources = Registry().Get<ResourceModule>();
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, serial, entityId, &resources](
                            const std::string& name, std::shared_ptr<Asset> asset, float duration, void*) {
        if (m_releaseOnLoad.erase(serial)) {
            resources.UnloadAsset(asset);
            return;
        }
        auto it = m_loading.find(entityId);
        if (it == m_loading.end() || it->second.serial != serial) return;
        Loading load = it->second;
        m_loading.erase(it);
        EntityGroup* g = GetEntityGroup(load.groupName);
        GameObject* instance =
            g ? Helper::InstantiateTemplate(asset, name, g->Helper()->transform()) : nullptr;
        if (!instance) {
            resources.UnloadAsset(asset);
            Events().Fire(
                this, ShowEntityFailureEventArgs::Create(entityId, load.logicTypeName, name, load.groupName,
                                                         "Can not instantiate entity asset.", load.userData));
            return;
        }
        // The pool must hold the instance before the show, because after a later hide Update
        // returns it only if the pool reports it as spawned.
        g->Pool()->Register(std::make_unique<EntityInstanceObject>(name, asset, instance, &resources), true);
        InternalShow(entityId, load.logicTypeName, name, g, instance, true, duration, load.userData);
    };
    callbacks.failure = [this, serial, entityId](const std::string& name, LoadResourceStatus status,
                                                 const std::string& error, void*) {
        // A cancelled load that fails has no asset to give back; removing its serial is enough,
        // and no event is fired.
        if (m_releaseOnLoad.erase(serial)) return;
        auto it = m_loading.find(entityId);
        if (it == m_loading.end() || it->second.serial != serial) return;
        Loading load = it->second;
        m_loading.erase(it);
        const std::string message =
            fmt::format("Load entity failure, asset name '{}', status '{}', error message '{}'.", name,
                        LoadResourceStatusName(status), error);
        Log::Warning("{}", message);
        Events().Fire(this, ShowEntityFailureEventArgs::Create(entityId, load.logicTypeName, name,
                                                               load.groupName, message, load.userData));
    };
    resources.LoadAsset(assetName, std::move(callbacks), nullptr, priority);
}

// Last step of both show routes. The status advances around the entity callbacks, and the success
// event is only queued, so subscribers hear of it when the event pool next drains its queue. A
// standard exception thrown on the way, for example from OnInit or OnShow, becomes a failure event
// carrying its text.
void EntityModule::InternalShow(int entityId, const std::string& logicTypeName, const std::string& assetName,
                                EntityGroup* group, GameObject* instance, bool isNewInstance, float duration,
                                void* userData) {
    try {
        Entity* entity = instance->GetComponent<Entity>();
        if (!entity) entity = instance->AddComponent<Entity>();
        Info& info = m_entities[entityId];
        info = Info{};
        info.entity = entity;
        entity->OnInit(entityId, assetName, group, isNewInstance, logicTypeName, userData);
        info.status = Status::Inited;
        group->AddEntity(entity);
        info.status = Status::WillShow;
        entity->OnShow(userData);
        info.status = Status::Showed;
        Events().Fire(this, ShowEntitySuccessEventArgs::Create(entity, logicTypeName, duration, userData));
    } catch (const std::exception& ex) {
        Log::Warning("Show entity failure, entity id '{}', asset name '{}', error message '{}'.", entityId,
                     assetName, ex.what());
        Events().Fire(this, ShowEntityFailureEventArgs::Create(entityId, logicTypeName, assetName,
                                                               group->Name(), ex.what(), userData));
    }
}

// Between queueing and dispatch the entity may have been hidden, or its id shown again with
// another object; comparing the pointer keeps the flag off a record that belongs to a different
// entity.
void EntityModule::OnShowDelivered(void*, GameEventArgs& e) {
    auto& success = static_cast<ShowEntitySuccessEventArgs&>(e);
    if (!success.Entity) return;
    auto it = m_entities.find(success.Entity->Id());
    if (it != m_entities.end() && it->second.entity.get() == success.Entity) it->second.delivered = true;
}

// Cancelling a load fires no event: only its serial is kept, so that the callback unloads the
// asset, and the id is free again at once.
void EntityModule::HideEntity(int entityId, void* userData) {
    auto loading = m_loading.find(entityId);
    if (loading != m_loading.end()) {
        m_releaseOnLoad.insert(loading->second.serial);
        m_loading.erase(loading);
        return;
    }
    if (!HasEntity(entityId))
        throw FrameworkException("Can not find entity '" + std::to_string(entityId) + "'.");
    InternalHide(entityId, userData);
}

void EntityModule::HideEntity(Entity* entity, void* userData) {
    if (!entity) throw FrameworkException("Entity is invalid.");
    HideEntity(entity->Id(), userData);
}

// Does nothing for an id that is missing or already being hidden, so a nested call for the same id
// made from inside OnHide ends here instead of recursing.
void EntityModule::InternalHide(int entityId, void* userData) {
    auto it = m_entities.find(entityId);
    if (it == m_entities.end() || it->second.status == Status::Hidden ||
        it->second.status == Status::WillHide)
        return;
    // Children go first, then the entity leaves its parent.
    std::vector<int> children = it->second.children;
    // Walks a copy, since each hidden child detaches itself and so removes its id from this
    // record's list. With parent 1, child 2 and grandchild 3, OnHide runs for 3, then 2, then 1.
    for (int child : children) InternalHide(child, userData);
    // Looked up again because callbacks run while hiding the children may have erased this record.
    it = m_entities.find(entityId);
    if (it == m_entities.end()) return;
    if (it->second.parent != 0) DetachEntity(entityId, userData);
    Info& info = it->second;
    Entity* entity = info.entity.get();
    info.status = Status::WillHide;
    // With the entity object gone there is nothing to call or recycle, so the record leaves
    // without an event.
    if (!entity) {
        m_entities.erase(it);
        return;
    }
    entity->OnHide(m_isShutdown, userData);
    info.status = Status::Hidden;
    EntityGroup* group = entity->Group();
    if (!group) throw FrameworkException("Entity group is invalid.");
    group->RemoveEntity(entity);
    const std::string assetName = entity->EntityAssetName();
    m_entities.erase(it);
    // Skipped during shutdown, because Shutdown destroys the groups right afterwards.
    if (!m_isShutdown) {
        Events().Fire(this, HideEntityCompleteEventArgs::Create(entityId, assetName, group, userData));
        // The instance stays spawned until Update takes this entry, so a show made before that
        // cannot pick it from the pool.
        m_recycleQueue.emplace_back(entity, group);
    }
}

void EntityModule::HideAllLoadedEntities(void* userData) {
    // Starts from the first record each time, because hiding a parent also erases its children and
    // could invalidate a running iterator.
    while (!m_entities.empty()) {
        const int id = m_entities.begin()->first;
        InternalHide(id, userData);
        m_entities.erase(id);  // an entity whose object is gone still leaves
    }
}

void EntityModule::HideAllLoadingEntities() {
    for (auto& [id, l] : m_loading) m_releaseOnLoad.insert(l.serial);
    m_loading.clear();
}

Entity* EntityModule::GetParentEntity(int childEntityId) const {
    auto it = m_entities.find(childEntityId);
    if (it == m_entities.end())
        throw FrameworkException("Can not find child entity '" + std::to_string(childEntityId) + "'.");
    return it->second.parent ? GetEntity(it->second.parent) : nullptr;
}

std::vector<Entity*> EntityModule::GetChildEntities(int parentEntityId) const {
    auto it = m_entities.find(parentEntityId);
    if (it == m_entities.end())
        throw FrameworkException("Can not find parent entity '" + std::to_string(parentEntityId) + "'.");
    std::vector<Entity*> out;
    for (int c : it->second.children) {
        if (Entity* e = GetEntity(c)) out.push_back(e);
    }
    return out;
}

void EntityModule::AttachEntity(int childEntityId, int parentEntityId, Transform* parentTransform,
                                void* userData) {
    if (childEntityId == parentEntityId)
        throw FrameworkException("Can not attach entity when child entity id equals to parent entity id '" +
                                 std::to_string(parentEntityId) + "'.");
    auto child = m_entities.find(childEntityId);
    // Relies on the order of the enum: WillHide and Hidden come last, so a status added after them
    // would be refused as well.
    if (child == m_entities.end() || child->second.status >= Status::WillHide)
        throw FrameworkException("Can not find child entity '" + std::to_string(childEntityId) + "'.");
    auto parent = m_entities.find(parentEntityId);
    if (parent == m_entities.end() || parent->second.status >= Status::WillHide)
        throw FrameworkException("Can not find parent entity '" + std::to_string(parentEntityId) + "'.");
    // An entity has at most one parent, so moving child 5 from parent 3 to parent 4 first takes it
    // out of the list of 3 and runs the detach callbacks.
    if (child->second.parent != 0) DetachEntity(childEntityId, userData);
    Entity* c = child->second.entity.get();
    Entity* p = parent->second.entity.get();
    if (!c || !p) throw FrameworkException("Entity is invalid.");
    if (!parentTransform) parentTransform = p->transform();
    // Both sides of the link are stored before the callbacks, so GetParentEntity and
    // GetChildEntities already give the new relation inside them.
    child->second.parent = parentEntityId;
    parent->second.children.push_back(childEntityId);
    c->OnAttachTo(p, parentTransform, userData);
    p->OnAttached(c, parentTransform, userData);
}

// An entity without a parent returns quietly. Otherwise the link is cut on both sides before the
// callbacks run; if the parent's record is gone, only the child's side is cleared and no callback
// runs.
void EntityModule::DetachEntity(int childEntityId, void* userData) {
    auto child = m_entities.find(childEntityId);
    if (child == m_entities.end())
        throw FrameworkException("Can not find child entity '" + std::to_string(childEntityId) + "'.");
    const int parentId = child->second.parent;
    if (parentId == 0) return;
    child->second.parent = 0;
    auto parent = m_entities.find(parentId);
    if (parent == m_entities.end()) return;
    auto& kids = parent->second.children;
    kids.erase(std::remove(kids.begin(), kids.end(), childEntityId), kids.end());
    Entity* c = child->second.entity.get();
    Entity* p = parent->second.entity.get();
    if (c && p) {
        c->OnDetachFrom(p, userData);
        p->OnDetached(c, userData);
    }
}

void EntityModule::DetachChildEntities(int parentEntityId, void* userData) {
    auto parent = m_entities.find(parentEntityId);
    if (parent == m_entities.end())
        throw FrameworkException("Can not find parent entity '" + std::to_string(parentEntityId) + "'.");
    // A copy, since DetachEntity removes ids from the original list.
    std::vector<int> kids = parent->second.children;
    for (int c : kids) DetachEntity(c, userData);
}

void EntityModule::Update(float elapsed, float realElapsed) {
    // Each entry is popped before OnRecycle runs, so entries added by a hide inside that callback
    // are handled in this same loop.
    while (!m_recycleQueue.empty()) {
        auto [handle, group] = m_recycleQueue.front();
        m_recycleQueue.pop_front();
        Entity* entity = handle.get();
        if (!entity) continue;
        entity->OnRecycle();
        // OnRecycle comes before Unspawn, while the instance is still held back from other shows.
        // The IsSpawned test passes over an instance that the pool does not list as spawned.
        if (group->Pool()->IsSpawned(entity->gameObject())) group->Pool()->Unspawn(entity->gameObject());
    }
    for (auto& [name, group] : m_groups) {
        // Holds back entities whose success event has not been dispatched yet; queueing the event
        // alone leaves delivered false.
        group->Update(elapsed, realElapsed, [this](Entity* e) {
            auto it = m_entities.find(e->Id());
            return it != m_entities.end() && it->second.delivered && it->second.status == Status::Showed;
        });
    }
}

// The flag is set first so that hiding queues no events and no recycling. Entities are hidden
// before the groups are cleared, because InternalHide still calls their group.
void EntityModule::Shutdown() {
    m_isShutdown = true;
    HideAllLoadedEntities(nullptr);
    m_groups.clear();
    m_loading.clear();
    m_releaseOnLoad.clear();
    m_recycleQueue.clear();
    if (m_listening && m_registry) {
        if (auto* events = m_registry->Find<EventPool>()) {
            auto handler = EventHandler::Of(this, &EntityModule::OnShowDelivered);
            // Unsubscribe throws for a handler that is not registered, for example after the event
            // pool has cleared its own lists, so Check comes first. The handler built here matches
            // the subscribed one because identity is the owner and the member function.
            if (events->Check(ShowEntitySuccessEventArgs::EventId, handler))
                events->Unsubscribe(ShowEntitySuccessEventArgs::EventId, handler);
        }
        m_listening = false;
    }
}

}  // namespace plat
