/*
 * Takes an event from the reference pool and writes the 64-bit bottle count to be shown into it.
 */
#include "GameMain/Scripts/Event/RefreshRedBottleEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshRedBottleEventArgs* RefreshRedBottleEventArgs::Create(std::int64_t redBottleCount,
                                                             void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RefreshRedBottleEventArgs>();
    e->RedBottleCount = redBottleCount;
    return e;
}

}  // namespace Varnel
