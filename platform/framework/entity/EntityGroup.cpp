/*
 * Keeps the list of a group's shown entities and forwards the settings for their instances to the
 * object pool. Lookups walk the list from the oldest entity, so their cost grows with the group.
 * Update and RemoveEntity share m_next and m_updating, which lets an entity be removed while the
 * group is being updated.
 */
#include "platform/framework/entity/EntityGroup.h"

#include <algorithm>

#include "platform/core/FrameworkException.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/objectpool/ObjectPool.h"

namespace plat {

float EntityGroup::InstanceAutoReleaseInterval() const {
    return m_pool->AutoReleaseInterval();
}
void EntityGroup::SetInstanceAutoReleaseInterval(float v) {
    m_pool->SetAutoReleaseInterval(v);
}
int EntityGroup::InstanceCapacity() const {
    return m_pool->Capacity();
}
void EntityGroup::SetInstanceCapacity(int v) {
    m_pool->SetCapacity(v);
}
float EntityGroup::InstanceExpireTime() const {
    return m_pool->ExpireTime();
}
void EntityGroup::SetInstanceExpireTime(float v) {
    m_pool->SetExpireTime(v);
}
int EntityGroup::InstancePriority() const {
    return m_pool->Priority();
}
void EntityGroup::SetInstancePriority(int v) {
    m_pool->SetPriority(v);
}

// Returns null when the id is not in this group.
Entity* EntityGroup::GetEntity(int entityId) const {
    for (Entity* e : m_entities) {
        if (e->Id() == entityId) return e;
    }
    return nullptr;
}

// Several entities can share an asset; this gives the oldest one, and GetEntities gives them all.
// An empty name throws, while an unknown one returns null.
Entity* EntityGroup::GetEntity(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
    for (Entity* e : m_entities) {
        if (e->EntityAssetName() == assetName) return e;
    }
    return nullptr;
}

std::vector<Entity*> EntityGroup::GetEntities(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
    std::vector<Entity*> out;
    for (Entity* e : m_entities) {
        if (e->EntityAssetName() == assetName) out.push_back(e);
    }
    return out;
}

void EntityGroup::SetEntityInstanceLocked(GameObject* instance, bool locked) {
    if (!instance) throw FrameworkException("Entity instance is invalid.");
    m_pool->SetLocked(instance, locked);
}

void EntityGroup::SetEntityInstancePriority(GameObject* instance, int priority) {
    if (!instance) throw FrameworkException("Entity instance is invalid.");
    m_pool->SetPriority(instance, priority);
}

void EntityGroup::RemoveEntity(Entity* e) {
    auto it = std::find(m_entities.begin(), m_entities.end(), e);
    if (it == m_entities.end()) {
        // The message reads the id and name from e, so e must point to a live entity even when it
        // is not in the group.
        throw FrameworkException("Entity group '" + m_name + "' not exists specified entity '[" +
                                 std::to_string(e->Id()) + "]" + e->EntityAssetName() + "'.");
    }
    // The update walking this group moves past an entity hidden under it.
    if (m_updating && m_next == it) ++m_next;
    // Erasing from a list invalidates only the erased iterator. With A, B, C and A updating,
    // m_next is B; if A hides B, m_next first moves to C and the walk continues there.
    m_entities.erase(it);
}

void EntityGroup::Update(float elapsed, float realElapsed, const std::function<bool(Entity*)>& canUpdate) {
    m_updating = true;
    for (auto it = m_entities.begin(); it != m_entities.end(); it = m_next) {
        // Taken before the callbacks, because the current entity may remove itself and make its
        // own iterator unusable.
        m_next = std::next(it);
        // canUpdate is asked just before each entity's turn, so it sees changes made by the
        // entities updated earlier in this pass.
        if (canUpdate(*it)) (*it)->OnUpdate(elapsed, realElapsed);
    }
    m_updating = false;
    m_next = m_entities.end();
}

}  // namespace plat
