#pragma once

#include <memory>

namespace plat {

// Base of everything in a scene that can be destroyed: objects and their components. Each carries a
// shared liveness flag so that weak handles can tell, after the fact, that it is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_instanceId; }
    // True from the moment the engine starts tearing the object down.
    bool IsDestroyed() const { return !*m_alive; }
    // True once Destroy was asked for, before the frame's Destroy phase takes it.
    bool IsDestroyPending() const { return m_destroyPending; }
    const std::shared_ptr<const bool> AliveFlag() const { return m_alive; }

    // Deferred to the Destroy phase of the current frame (objects with their children, or one component).
    static void Destroy(Object* object);
    // At once; for tests and shutdown. Never call it on an object whose callback is running.
    static void DestroyImmediate(Object* object);

protected:
    void MarkDead() { *m_alive = false; }
    virtual void DestroyNow() = 0;
    friend class World;

private:
    std::shared_ptr<bool> m_alive;
    int m_instanceId;
    bool m_destroyPending = false;
};

}  // namespace plat
