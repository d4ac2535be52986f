/*
 * Prepares a pooled scene request; the user data is stored as a raw pointer, so its target is not
 * copied.
 */
#include "GameMain/Scripts/Event/ChangeSceneEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChangeSceneEventArgs* ChangeSceneEventArgs::Create(int sceneId, void* userData) {
    auto* e = plat::ReferencePool::Acquire<ChangeSceneEventArgs>();
    e->SceneId = sceneId;
    e->UserData = userData;
    return e;
}

void ChangeSceneEventArgs::Clear() {
    SceneId = 0;
}

}  // namespace Varnel
