/*
 * Returns a pooled signal to open the hero page, with no arguments.
 */
#include "GameMain/Scripts/Event/OpenHeroPageEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

OpenHeroPageEventArgs* OpenHeroPageEventArgs::Create() {
    return plat::ReferencePool::Acquire<OpenHeroPageEventArgs>();
}

}  // namespace Varnel
