/*
 * Fills and resets the skill ascend record.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UISkillAscendParam.h"

namespace Varnel {

UISkillAscendParam* UISkillAscendParam::Create(std::function<void()> refresh, int skillId) {
    auto* p = plat::ReferencePool::Acquire<UISkillAscendParam>();
    p->Refresh = std::move(refresh);
    p->SkillId = skillId;
    return p;
}

// Emptying Refresh releases whatever the callback captured while the record lies idle.
void UISkillAscendParam::Clear() {
    Refresh = {};
    SkillId = 0;
}

}  // namespace Varnel
