/*
 * Returns a pooled record that signals the reset; it frees no battle resources itself.
 */
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ClearBattleResourcesEventArgs* ClearBattleResourcesEventArgs::Create() {
    return plat::ReferencePool::Acquire<ClearBattleResourcesEventArgs>();
}

}  // namespace Varnel
