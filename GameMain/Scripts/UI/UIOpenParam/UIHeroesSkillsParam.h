#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the skills page of a hero.
class UIHeroesSkillsParam : public plat::IReference {
public:
    int HeroId = 0;

    static UIHeroesSkillsParam* Create(int heroId);
    void Clear() override {}
};

}  // namespace Varnel
