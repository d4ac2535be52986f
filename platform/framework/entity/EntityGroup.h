/*
 * Declares the group that ties shown entities to their pool and scene parent. It holds plain
 * pointers to the entities and the pool and deletes neither. AddEntity and RemoveEntity change the
 * list, and Update walks it.
 */
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {

class Entity;
class ObjectPool;

// A named set of shown entities with the pool their instances return to, and the object the instances
// live under in the scene.
class EntityGroup {
public:
    EntityGroup(std::string name, ObjectPool* pool, GameObject* helper)
        : m_name(std::move(name)), m_pool(pool), m_helper(helper) {}

    const std::string& Name() const { return m_name; }
    int EntityCount() const { return static_cast<int>(m_entities.size()); }
    ObjectPool* Pool() const { return m_pool; }
    GameObject* Helper() const { return m_helper.get(); }
    float InstanceAutoReleaseInterval() const;
    void SetInstanceAutoReleaseInterval(float v);
    int InstanceCapacity() const;
    void SetInstanceCapacity(int v);
    float InstanceExpireTime() const;
    void SetInstanceExpireTime(float v);
    int InstancePriority() const;
    void SetInstancePriority(int v);

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    // Goes through GetEntity, so an empty name throws here too instead of returning false.
    bool HasEntity(const std::string& assetName) const { return GetEntity(assetName) != nullptr; }
    Entity* GetEntity(int entityId) const;
    Entity* GetEntity(const std::string& assetName) const;
    std::vector<Entity*> GetEntities(const std::string& assetName) const;
    // A copy of the list, so a caller can hide entities while looping over the result.
    std::vector<Entity*> GetAllEntities() const { return {m_entities.begin(), m_entities.end()}; }
    void SetEntityInstanceLocked(GameObject* instance, bool locked);
    void SetEntityInstancePriority(GameObject* instance, int priority);

    // The entity module's bookkeeping.
    void AddEntity(Entity* e) { m_entities.push_back(e); }
    // Throws when the entity is not in the group.
    void RemoveEntity(Entity* e);
    void Update(float elapsed, float realElapsed, const std::function<bool(Entity*)>& canUpdate);

private:
    std::string m_name;
    ObjectPool* m_pool;
    Handle<GameObject> m_helper;
    std::list<Entity*> m_entities;  // oldest first
    // The entity Update visits next; it must be declared after m_entities, whose end it takes at
    // construction.
    std::list<Entity*>::iterator m_next = m_entities.end();
    // True during Update, the only time RemoveEntity has to adjust m_next.
    bool m_updating = false;
};

}  // namespace plat
