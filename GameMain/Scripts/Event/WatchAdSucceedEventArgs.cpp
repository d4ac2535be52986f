/*
 * Hands out a pooled event without data about the ad.
 */
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"

#include "platform/core/ReferencePool.h"

WatchAdSucceedEventArgs* WatchAdSucceedEventArgs::Create() {
    return plat::ReferencePool::Acquire<WatchAdSucceedEventArgs>();
}
