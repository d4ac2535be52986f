/*
 * Builds the skill event from a pooled record, storing the skill id and dropping the user data.
 */
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleSkillEffectEventArgs* BattleSkillEffectEventArgs::Create(int skillId, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattleSkillEffectEventArgs>();
    e->SkillId = skillId;
    return e;
}

}  // namespace Varnel
