/*
 * Puts a hero id into a pooled record, with no check that the hero exists.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesAbilitiesParam.h"

namespace Varnel {

UIHeroesAbilitiesParam* UIHeroesAbilitiesParam::Create(int heroId) {
    auto* p = plat::ReferencePool::Acquire<UIHeroesAbilitiesParam>();
    p->HeroId = heroId;
    return p;
}

}  // namespace Varnel
