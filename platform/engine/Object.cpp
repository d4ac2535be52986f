/*
 * Gives each object an id and a liveness flag, and routes its destruction either through the
 * world's queue or straight to DestroyNow. The flag is shared, so it can outlive the object and
 * handles can still read it.
 */
#include "platform/engine/Object.h"

#include "platform/core/FastCast.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace plat {

namespace {
int s_nextInstanceId = 1;
}

Object::Object() : m_alive(std::make_shared<bool>(true)), m_instanceId(s_nextInstanceId++) {}

Object::~Object() {
    *m_alive = false;
}

void Object::Destroy(Object* object) {
    if (!object || object->IsDestroyed() || object->m_destroyPending) return;
    if (FastCast<Transform>(object)) {
        Log::Error("Destroying the transform component is not allowed; destroy its object instead.");
        return;
    }
    // Set before queueing, so that a repeated Destroy returns early instead of queueing the object
    // twice.
    object->m_destroyPending = true;
    World::Instance().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (FastCast<Transform>(object)) {
        Log::Error("Destroying the transform component is not allowed; destroy its object instead.");
        return;
    }
    object->DestroyNow();
}

}  // namespace plat
