#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/objectpool/ObjectPoolObject.h"

namespace plat {

// A single-spawn pool: an object is lent to at most one user at a time. Unused objects beyond the
// capacity, and unused objects idle longer than the expire time, are released (unlocked ones only, lowest
// priority and longest idle first) at every auto-release interval, and whenever the count exceeds the
// capacity after a register or unspawn.
class ObjectPool {
public:
    ObjectPool(std::string name, float autoReleaseInterval, int capacity, float expireTime, int priority);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& Name() const { return m_name; }
    int Count() const { return static_cast<int>(m_objects.size()); }
    int CanReleaseCount() const;
    float AutoReleaseInterval() const { return m_autoReleaseInterval; }
    void SetAutoReleaseInterval(float seconds) { m_autoReleaseInterval = seconds; }
    int Capacity() const { return m_capacity; }
    // A lower capacity releases at once what no longer fits.
    void SetCapacity(int capacity);
    float ExpireTime() const { return m_expireTime; }
    void SetExpireTime(float seconds);
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    // Takes ownership. `spawned`: the object is lent out from the start.
    void Register(std::unique_ptr<ObjectPoolObject> object, bool spawned);
    bool CanSpawn(const std::string& name) const;
    // The first unused object of that name, now lent out; null when none is free.
    ObjectPoolObject* Spawn(const std::string& name);
    // Gives a lent object back. An unknown target is a programming error.
    void Unspawn(const void* target);
    void SetLocked(const void* target, bool locked);
    void SetPriority(const void* target, int priority);
    // Releases one unused object now; false when it is in use, locked or unknown.
    bool ReleaseObject(const void* target);
    bool IsSpawned(const void* target) const;

    void Release();
    void ReleaseAllUnused();
    void Update(float elapsed, float realElapsed);
    // Releases everything, lent or not.
    void Shutdown();
    double Time() const { return m_time; }

private:
    struct Slot {
        std::unique_ptr<ObjectPoolObject> object;
        bool spawned = false;
    };
    Slot* Find(const void* target);
    const Slot* Find(const void* target) const;
    void Release(int toReleaseCount);
    void ReleaseSlot(std::size_t index, bool isShutdown);

    std::string m_name;
    float m_autoReleaseInterval;
    int m_capacity;
    float m_expireTime;
    int m_priority;
    float m_autoReleaseTime = 0.0f;
    double m_time = 0.0;
    std::vector<Slot> m_objects;  // in registration order
};

}  // namespace plat
