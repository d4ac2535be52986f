#pragma once

#include <functional>

#include "platform/core/ReferencePool.h"

namespace Varnel {

// A skill ascend record; no screen takes it.
class UISkillAscendParam : public plat::IReference {
public:
    std::function<void()> Refresh;
    int SkillId = 0;

    static UISkillAscendParam* Create(std::function<void()> refresh, int skillId);
    void Clear() override;
};

}  // namespace Varnel
