/*
 * Hands out a pooled event that carries no data about the hero.
 */
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

UpdateHeroInfoEventArgs* UpdateHeroInfoEventArgs::Create() {
    return plat::ReferencePool::Acquire<UpdateHeroInfoEventArgs>();
}

}  // namespace Varnel
