/*
 * Builds the end-of-battle record from an outcome and a star count, and resets it.
 */
#include "GameMain/Scripts/Event/GameoverEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

GameoverEventArgs* GameoverEventArgs::Create(::Varnel::EnumGameOverType enumGameOverType, int starCount,
                                             void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<GameoverEventArgs>();
    e->EnumGameOverType = enumGameOverType;
    e->StarCount = starCount;
    return e;
}

// Falls back to Fail with zero stars, so no earlier result stays in the record.
void GameoverEventArgs::Clear() {
    EnumGameOverType = ::Varnel::EnumGameOverType::Fail;
    StarCount = 0;
}

}  // namespace Varnel
