/*
 * Hands out the battle speed event from the reference pool; it takes no arguments.
 */
#include "GameMain/Scripts/Event/ResetBattleSpeedEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ResetBattleSpeedEventArgs* ResetBattleSpeedEventArgs::Create() {
    return plat::ReferencePool::Acquire<ResetBattleSpeedEventArgs>();
}

}  // namespace Varnel
