/*
 * Takes a pooled event and stores the skill index; the user data is ignored.
 */
#include "GameMain/Scripts/Event/UseSkillEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

UseSkillEventArgs* UseSkillEventArgs::Create(int skillIndex, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<UseSkillEventArgs>();
    e->SkillIndex = skillIndex;
    return e;
}

}  // namespace Varnel
