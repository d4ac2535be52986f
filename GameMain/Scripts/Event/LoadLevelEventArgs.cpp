/*
 * Copies chapter, wave, level and the reset flag into a pooled record; the three ints must be
 * passed in that order.
 */
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

LoadLevelEventArgs* LoadLevelEventArgs::Create(int chapter, int waveId, int levelId, bool isResetGame) {
    auto* e = plat::ReferencePool::Acquire<LoadLevelEventArgs>();
    e->Chapter = chapter;
    e->WaveId = waveId;
    e->LevelId = levelId;
    e->IsResetGame = isResetGame;
    return e;
}

}  // namespace Varnel
