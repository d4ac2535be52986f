/*
 * Sets the begin flag on a pooled record and hands it to the caller.
 */
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BeginBattleTurnEventArgs* BeginBattleTurnEventArgs::Create(bool isBegin) {
    auto* e = plat::ReferencePool::Acquire<BeginBattleTurnEventArgs>();
    e->IsBegin = isBegin;
    return e;
}

}  // namespace Varnel
