/*
 * Gathers what is needed to pick a boss level, namely the main-line level, the level type, the
 * tier and the level number, into one pooled record.
 */
#include "GameMain/Scripts/Event/LoadBossLevelEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

LoadBossLevelEventArgs* LoadBossLevelEventArgs::Create(int bossMainLineLevel,
                                                       ::Varnel::Data::LevelType levelType, int tier,
                                                       int levelNum) {
    auto* e = plat::ReferencePool::Acquire<LoadBossLevelEventArgs>();
    e->BossMainLineLevel = bossMainLineLevel;
    e->LevelType = levelType;
    e->Tier = tier;
    e->LevelNum = levelNum;
    return e;
}

}  // namespace Varnel
