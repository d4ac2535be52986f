#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/FrameworkModule.h"
#include "platform/framework/entity/EntityGroup.h"

namespace plat {

class Entity;
class EventPool;
class GameEventArgs;
class ModuleRegistry;
class ObjectPoolManager;
class ResourceModule;
class Transform;

// The framework's entity module. Entities are instances of templates, shown under a caller-given id
// into a named group whose pool keeps hidden instances for the next show of the same asset. Every show
// answers only through ShowEntitySuccessEventArgs or ShowEntityFailureEventArgs at a later dispatch of
// the event pool, also when a pooled instance was ready at once; an entity gets no OnUpdate before its
// success has been dispatched. Hiding an entity that is still loading cancels it: its asset is let go on
// arrival and nothing is shown.
class EntityModule : public FrameworkModule {
public:
    EntityModule();
    ~EntityModule() override;

    int Priority() const override { return ModulePriority::Entity; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    int EntityCount() const { return static_cast<int>(m_entities.size()); }
    int EntityGroupCount() const { return static_cast<int>(m_groups.size()); }

    bool HasEntityGroup(const std::string& name) const;
    EntityGroup* GetEntityGroup(const std::string& name) const;
    std::vector<EntityGroup*> GetAllEntityGroups() const;
    // False (settings unchanged) when the group exists.
    bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                        float instanceExpireTime, int instancePriority);

    bool HasEntity(int entityId) const { return m_entities.count(entityId) != 0; }
    bool HasEntity(const std::string& assetName) const { return GetEntity(assetName) != nullptr; }
    Entity* GetEntity(int entityId) const;
    Entity* GetEntity(const std::string& assetName) const;
    std::vector<Entity*> GetEntities(const std::string& assetName) const;
    std::vector<Entity*> GetAllLoadedEntities() const;
    std::vector<int> GetAllLoadingEntityIds() const;
    bool IsLoadingEntity(int entityId) const { return m_loading.count(entityId) != 0; }
    bool IsValidEntity(const Entity* entity) const;

    // `logicTypeName`: a component type registered as an EntityLogic ("" for none).
    void ShowEntity(int entityId, const std::string& logicTypeName, const std::string& assetName,
                    const std::string& groupName, int priority = 0, void* userData = nullptr);
    // An id neither shown nor loading is an error (thrown).
    void HideEntity(int entityId, void* userData = nullptr);
    void HideEntity(Entity* entity, void* userData = nullptr);
    void HideAllLoadedEntities(void* userData = nullptr);
    void HideAllLoadingEntities();

    Entity* GetParentEntity(int childEntityId) const;
    std::vector<Entity*> GetChildEntities(int parentEntityId) const;
    // Under the parent's object, or under `parentTransform` inside it.
    void AttachEntity(int childEntityId, int parentEntityId, Transform* parentTransform = nullptr,
                      void* userData = nullptr);
    void DetachEntity(int childEntityId, void* userData = nullptr);
    void DetachChildEntities(int parentEntityId, void* userData = nullptr);

    // The parent of every group object (made on first use).
    Transform* InstanceRoot();

private:
    enum class Status { WillInit, Inited, WillShow, Showed, WillHide, Hidden };
    struct Info {
        Handle<Entity> entity;
        Status status = Status::WillInit;
        int parent = 0;
        std::vector<int> children;
        bool delivered = false;  // its show success has been dispatched
    };
    struct Loading {
        int serial;
        std::string logicTypeName;
        std::string groupName;
        void* userData;
    };

    ModuleRegistry& Registry() const;
    EventPool& Events() const;
    void InternalShow(int entityId, const std::string& logicTypeName, const std::string& assetName,
                      EntityGroup* group, GameObject* instance, bool isNewInstance, float duration,
                      void* userData);
    void InternalHide(int entityId, void* userData);
    void OnShowDelivered(void* sender, GameEventArgs& e);

    ModuleRegistry* m_registry = nullptr;
    std::map<std::string, std::unique_ptr<EntityGroup>> m_groups;
    std::map<int, Info> m_entities;
    std::map<int, Loading> m_loading;
    std::set<int> m_releaseOnLoad;  // load serials
    std::deque<std::pair<Handle<Entity>, EntityGroup*>> m_recycleQueue;
    Handle<GameObject> m_instanceRoot;
    int m_serial = 0;
    bool m_isShutdown = false;
    bool m_listening = false;
};

}  // namespace plat
