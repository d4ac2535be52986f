/*
 * Takes an event from the reference pool and writes the hero-token count into it before returning
 * it.
 */
#include "GameMain/Scripts/Event/PlayerHeroTokenChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerHeroTokenChangeEventArgs* PlayerHeroTokenChangeEventArgs::Create(int heroToken) {
    auto* e = plat::ReferencePool::Acquire<PlayerHeroTokenChangeEventArgs>();
    e->HeroToken = heroToken;
    return e;
}

}  // namespace Varnel
