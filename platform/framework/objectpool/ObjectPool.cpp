/*
 * Lends out objects and decides which idle ones to let go. Registering, spawning and unspawning
 * stamp an object with the pool's own clock, which Update advances, and the private Release(int)
 * compares those stamps with the expire time. Capacity is a target, not a hard limit: objects that
 * are lent, locked or refuse release stay even when the count is above it. The slots own the
 * objects, so a pointer from Spawn dangles once its object is released.
 */
#include "platform/framework/objectpool/ObjectPool.h"

#include <algorithm>

#include "platform/core/FrameworkException.h"

namespace plat {

ObjectPool::ObjectPool(std::string name, float autoReleaseInterval, int capacity, float expireTime,
                       int priority)
    : m_name(std::move(name)),
      m_autoReleaseInterval(autoReleaseInterval),
      m_capacity(capacity),
      m_expireTime(expireTime),
      m_priority(priority) {
    if (capacity < 0) throw FrameworkException("Capacity is invalid.");
    if (expireTime < 0) throw FrameworkException("ExpireTime is invalid.");
}

ObjectPool::~ObjectPool() {
    Shutdown();
}

int ObjectPool::CanReleaseCount() const {
    int n = 0;
    for (auto& s : m_objects) {
        if (!s.spawned && !s.object->Locked() && s.object->CustomCanReleaseFlag()) ++n;
    }
    return n;
}

void ObjectPool::SetCapacity(int capacity) {
    if (capacity < 0) throw FrameworkException("Capacity is invalid.");
    if (m_capacity == capacity) return;
    m_capacity = capacity;
    Release();
}

void ObjectPool::SetExpireTime(float seconds) {
    if (seconds < 0) throw FrameworkException("ExpireTime is invalid.");
    if (m_expireTime == seconds) return;
    m_expireTime = seconds;
    Release();
}

void ObjectPool::Register(std::unique_ptr<ObjectPoolObject> object, bool spawned) {
    if (!object) throw FrameworkException("Object is invalid.");
    // Objects are told apart by target address, because the later calls find them by it. Two
    // objects with the same target, null included, can not share a pool.
    if (Find(object->Target()))
        throw FrameworkException("Object is already registered in pool '" + m_name + "'.");
    object->SetLastUseTime(m_time);
    ObjectPoolObject* raw = object.get();
    m_objects.push_back({std::move(object), spawned});
    if (spawned) raw->OnSpawn();
    // An object registered as unused is itself a candidate here, so it may be gone before Register
    // returns.
    if (Count() > m_capacity) Release();
}

bool ObjectPool::CanSpawn(const std::string& name) const {
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [&](const Slot& s) { return !s.spawned && s.object->Name() == name; });
}

ObjectPoolObject* ObjectPool::Spawn(const std::string& name) {
    for (auto& s : m_objects) {
        if (s.spawned || s.object->Name() != name) continue;
        s.spawned = true;
        s.object->SetLastUseTime(m_time);
        s.object->OnSpawn();
        return s.object.get();
    }
    return nullptr;
}

void ObjectPool::Unspawn(const void* target) {
    Slot* s = Find(target);
    if (!s) throw FrameworkException("Can not find target in object pool '" + m_name + "'.");
    if (!s->spawned) throw FrameworkException("Target in object pool '" + m_name + "' is not spawned.");
    s->spawned = false;
    s->object->SetLastUseTime(m_time);
    s->object->OnUnspawn();
    // The flag and the time were set above, so the object just given back can be among those
    // released.
    if (Count() > m_capacity) Release();
}

void ObjectPool::SetLocked(const void* target, bool locked) {
    Slot* s = Find(target);
    if (!s) throw FrameworkException("Can not find target in object pool '" + m_name + "'.");
    s->object->SetLocked(locked);
}

void ObjectPool::SetPriority(const void* target, int priority) {
    Slot* s = Find(target);
    if (!s) throw FrameworkException("Can not find target in object pool '" + m_name + "'.");
    s->object->SetPriority(priority);
}

bool ObjectPool::ReleaseObject(const void* target) {
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        Slot& s = m_objects[i];
        if (s.object->Target() != target) continue;
        if (s.spawned || s.object->Locked() || !s.object->CustomCanReleaseFlag()) return false;
        ReleaseSlot(i, false);
        return true;
    }
    return false;
}

bool ObjectPool::IsSpawned(const void* target) const {
    const Slot* s = Find(target);
    return s && s->spawned;
}

void ObjectPool::Release() {
    // With 12 objects and a capacity of 10 this asks for 2. Below capacity the number is negative,
    // and then just the expired objects go.
    Release(Count() - m_capacity);
}

void ObjectPool::ReleaseAllUnused() {
    Release(Count());
}

void ObjectPool::Release(int toReleaseCount) {
    // A release from any cause restarts the auto-release interval, not just one from Update.
    m_autoReleaseTime = 0.0f;
    // Candidates: unused, unlocked, releasable. Expired ones go first, then the lowest priority and the
    // longest idle until the count is met.
    std::vector<ObjectPoolObject*> candidates;
    for (auto& s : m_objects) {
        if (!s.spawned && !s.object->Locked() && s.object->CustomCanReleaseFlag())
            candidates.push_back(s.object.get());
    }
    std::vector<ObjectPoolObject*> chosen;
    // At pool time 100 with an expire time of 60 the limit is 40: an object last used at 40 goes,
    // one used at 41 stays. With an expire time of 0 every candidate counts as expired.
    const double expireBefore = m_time - m_expireTime;
    for (auto it = candidates.begin(); it != candidates.end();) {
        if ((*it)->LastUseTime() <= expireBefore) {
            chosen.push_back(*it);
            it = candidates.erase(it);
        } else {
            ++it;
        }
    }
    // Expired objects count towards the request. If 2 are asked for and 3 have expired, -1 remains
    // and the loop below adds nothing.
    toReleaseCount -= static_cast<int>(chosen.size());
    std::stable_sort(candidates.begin(), candidates.end(), [](ObjectPoolObject* a, ObjectPoolObject* b) {
        if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
        return a->LastUseTime() < b->LastUseTime();
    });
    for (std::size_t i = 0; toReleaseCount > 0 && i < candidates.size(); ++i, --toReleaseCount) {
        chosen.push_back(candidates[i]);
    }
    // Each object is searched for by pointer, since every ReleaseSlot shifts the indices behind
    // it.
    for (ObjectPoolObject* o : chosen) {
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i].object.get() == o) {
                ReleaseSlot(i, false);
                break;
            }
        }
    }
}

// The slot is erased before the object's Release runs, so code called from there no longer finds
// it in the pool. The object is destroyed when this method returns.
void ObjectPool::ReleaseSlot(std::size_t index, bool isShutdown) {
    std::unique_ptr<ObjectPoolObject> object = std::move(m_objects[index].object);
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    object->Release(isShutdown);
}

void ObjectPool::Update(float elapsed, float realElapsed) {
    (void)elapsed;
    // Both clocks run on realElapsed, so idle times do not follow the other time value.
    m_time += realElapsed;
    m_autoReleaseTime += realElapsed;
    if (m_autoReleaseTime < m_autoReleaseInterval) return;
    Release();
}

// Works from the back, so no slots have to move, and ignores lent and locked states. On an empty
// pool it does nothing, which lets the destructor follow an explicit call.
void ObjectPool::Shutdown() {
    while (!m_objects.empty()) ReleaseSlot(m_objects.size() - 1, true);
}

// The pointer leads into the vector and is good only until a slot is added or removed.
ObjectPool::Slot* ObjectPool::Find(const void* target) {
    for (auto& s : m_objects) {
        if (s.object->Target() == target) return &s;
    }
    return nullptr;
}

const ObjectPool::Slot* ObjectPool::Find(const void* target) const {
    for (auto& s : m_objects) {
        if (s.object->Target() == target) return &s;
    }
    return nullptr;
}

}  // namespace plat
