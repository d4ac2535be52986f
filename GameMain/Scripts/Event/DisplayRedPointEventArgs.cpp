/*
 * Gives the caller a pooled display signal that has no fields to fill.
 */
#include "GameMain/Scripts/Event/DisplayRedPointEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

DisplayRedPointEventArgs* DisplayRedPointEventArgs::Create() {
    return plat::ReferencePool::Acquire<DisplayRedPointEventArgs>();
}

}  // namespace Varnel
