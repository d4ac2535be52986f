#pragma once

#include "GameMain/Scripts/Base/GameEntry.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

// Fires through the game's event pool; without one (tests without the framework) the record goes back to
// its pool.
inline void FireGameEvent(void* sender, plat::GameEventArgs* e) {
    if (auto* pool = GameEntry::Event()) {
        pool->Fire(sender, e);
    } else {
        plat::ReferencePool::Release(e);
    }
}

}  // namespace Varnel
