#pragma once

#include <string>

namespace plat {

// One pooled thing (an object instance, usually) as an object pool keeps it: its name is the key that
// Spawn looks for, its target the thing itself. The pool owns it and calls Release when it lets it go.
class ObjectPoolObject {
public:
    ObjectPoolObject() = default;
    virtual ~ObjectPoolObject() = default;
    ObjectPoolObject(const ObjectPoolObject&) = delete;
    ObjectPoolObject& operator=(const ObjectPoolObject&) = delete;

    void Initialize(std::string name, void* target, bool locked = false, int priority = 0) {
        m_name = std::move(name);
        m_target = target;
        m_locked = locked;
        m_priority = priority;
    }

    const std::string& Name() const { return m_name; }
    void* Target() const { return m_target; }
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    // Pool time (seconds) of the last spawn or unspawn.
    double LastUseTime() const { return m_lastUseTime; }
    void SetLastUseTime(double t) { m_lastUseTime = t; }

    // False keeps the object through a release even when unused.
    virtual bool CustomCanReleaseFlag() const { return true; }
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // The pool lets the object go: free what the target holds.
    virtual void Release(bool isShutdown) = 0;

private:
    std::string m_name;
    void* m_target = nullptr;
    bool m_locked = false;
    int m_priority = 0;
    double m_lastUseTime = 0.0;
};

}  // namespace plat
