#pragma once

#include <string>

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the ad-not-ready screen for a locked hero page.
class UIAdNotReadyParam : public plat::IReference {
public:
    std::string DisplayMessage;
    bool IsHeroesSkillsLocked = false;
    int Level = 0;

    static UIAdNotReadyParam* Create(bool isHeroesSkillsLocked, int level);
    void Clear() override {}
};

}  // namespace Varnel
