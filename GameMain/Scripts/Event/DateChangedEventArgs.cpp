/*
 * Takes a payload-free date signal from the reference pool.
 */
#include "GameMain/Scripts/Event/DateChangedEventArgs.h"

#include "platform/core/ReferencePool.h"

DateChangedEventArgs* DateChangedEventArgs::Create() {
    return plat::ReferencePool::Acquire<DateChangedEventArgs>();
}
