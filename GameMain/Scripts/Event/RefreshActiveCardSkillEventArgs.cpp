/*
 * Hands out the event for the active slots as a group, so it carries no skill id.
 */
#include "GameMain/Scripts/Event/RefreshActiveCardSkillEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshActiveCardSkillEventArgs* RefreshActiveCardSkillEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<RefreshActiveCardSkillEventArgs>();
}

}  // namespace Varnel
