/*
 * Wraps a single walking flag in a pooled record and returns it to the caller.
 */
#include "GameMain/Scripts/Event/HeroMoveEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

HeroMoveEventArgs* HeroMoveEventArgs::Create(bool isHeroMove) {
    auto* e = plat::ReferencePool::Acquire<HeroMoveEventArgs>();
    e->IsHeroMove = isHeroMove;
    return e;
}

}  // namespace Varnel
