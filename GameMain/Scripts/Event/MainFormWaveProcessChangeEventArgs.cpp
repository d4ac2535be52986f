/*
 * Stores in a pooled record whether the wave bar should be hidden, and returns it; the userData
 * argument is not kept.
 */
#include "GameMain/Scripts/Event/MainFormWaveProcessChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

MainFormWaveProcessChangeEventArgs* MainFormWaveProcessChangeEventArgs::Create(bool isHideWaveProcess,
                                                                               void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<MainFormWaveProcessChangeEventArgs>();
    e->IsHideWaveProcess = isHideWaveProcess;
    return e;
}

}  // namespace Varnel
