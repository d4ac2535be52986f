/*
 * Copies the three ids into a pooled record, each into its own field, without checking them.
 */
#include "GameMain/Scripts/Event/BattleTurnWinEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleTurnWinEventArgs* BattleTurnWinEventArgs::Create(int chapter, int waveId, int levelId) {
    auto* e = plat::ReferencePool::Acquire<BattleTurnWinEventArgs>();
    e->Chapter = chapter;
    e->WaveId = waveId;
    e->LevelId = levelId;
    return e;
}

}  // namespace Varnel
