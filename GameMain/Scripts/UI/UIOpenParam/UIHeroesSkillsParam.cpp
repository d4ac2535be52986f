/*
 * Same shape as the abilities record, but a separate type, so the two are not interchangeable.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesSkillsParam.h"

namespace Varnel {

UIHeroesSkillsParam* UIHeroesSkillsParam::Create(int heroId) {
    auto* p = plat::ReferencePool::Acquire<UIHeroesSkillsParam>();
    p->HeroId = heroId;
    return p;
}

}  // namespace Varnel
