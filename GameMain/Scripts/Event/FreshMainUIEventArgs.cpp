/*
 * Hands out a pooled signal without any payload, so the userData argument is ignored.
 */
#include "GameMain/Scripts/Event/FreshMainUIEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

FreshMainUIEventArgs* FreshMainUIEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<FreshMainUIEventArgs>();
}

}  // namespace Varnel
