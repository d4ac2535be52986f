/*
 * Hands out a pooled event without data; the user data argument is ignored.
 */
#include "GameMain/Scripts/Event/UIMainGuideCheckEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

UIMainGuideCheckEventArgs* UIMainGuideCheckEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<UIMainGuideCheckEventArgs>();
}

}  // namespace Varnel
