/*
 * Fills a pooled parameter object with the lock flag and level for the ad-not-ready screen.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIAdNotReadyParam.h"

namespace Varnel {

UIAdNotReadyParam* UIAdNotReadyParam::Create(bool isHeroesSkillsLocked, int level) {
    auto* p = plat::ReferencePool::Acquire<UIAdNotReadyParam>();
    p->IsHeroesSkillsLocked = isHeroesSkillsLocked;
    p->Level = level;
    return p;
}

}  // namespace Varnel
