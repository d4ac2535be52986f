/*
 * Takes a pooled event and stores the guide group id; the user data argument is dropped.
 */
#include "GameMain/Scripts/Event/TriggerGuideEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

TriggerGuideEventArgs* TriggerGuideEventArgs::Create(int groupId, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<TriggerGuideEventArgs>();
    e->GuideGroupId = groupId;
    return e;
}

}  // namespace Varnel
