/*
 * Returns a pooled signal to hide the pointing finger; nothing from userData is kept.
 */
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

HideGuidePrintFingerEventArgs* HideGuidePrintFingerEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<HideGuidePrintFingerEventArgs>();
}

}  // namespace Varnel
