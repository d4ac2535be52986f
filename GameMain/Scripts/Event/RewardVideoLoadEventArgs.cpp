/*
 * Builds the pooled event that carries the outcome of loading a rewarded video, and resets it to
 * false on clearing.
 */
#include "GameMain/Scripts/Event/RewardVideoLoadEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RewardVideoLoadEventArgs* RewardVideoLoadEventArgs::Create(bool loadFlag, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RewardVideoLoadEventArgs>();
    e->LoadFlag = loadFlag;
    return e;
}

void RewardVideoLoadEventArgs::Clear() {
    LoadFlag = false;
}

}  // namespace Varnel
