#pragma once

#include "platform/core/ReferencePool.h"

namespace Varnel {

// Opens the abilities page of a hero.
class UIHeroesAbilitiesParam : public plat::IReference {
public:
    int HeroId = 0;

    static UIHeroesAbilitiesParam* Create(int heroId);
    void Clear() override {}
};

}  // namespace Varnel
