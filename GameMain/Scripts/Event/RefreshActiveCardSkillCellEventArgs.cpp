/*
 * Builds the pooled event that names one skill by its id, so that a handler can pick out the cell
 * concerned.
 */
#include "GameMain/Scripts/Event/RefreshActiveCardSkillCellEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshActiveCardSkillCellEventArgs* RefreshActiveCardSkillCellEventArgs::Create(int skillId,
                                                                                 void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RefreshActiveCardSkillCellEventArgs>();
    e->SkillId = skillId;
    return e;
}

}  // namespace Varnel
