/*
 * Returns a pooled, empty signal and does not touch the tasks.
 */
#include "GameMain/Scripts/Event/DailyTaskUpdateEventArgs.h"

#include "platform/core/ReferencePool.h"

DailyTaskUpdateEventArgs* DailyTaskUpdateEventArgs::Create() {
    return plat::ReferencePool::Acquire<DailyTaskUpdateEventArgs>();
}
