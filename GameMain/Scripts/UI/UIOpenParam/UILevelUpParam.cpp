/*
 * Fills a level-up record; the experience held comes first, the amount the level needs second.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UILevelUpParam.h"

namespace Varnel {

UILevelUpParam* UILevelUpParam::Create(int currentExp, int currentLevelNeedExp) {
    auto* p = plat::ReferencePool::Acquire<UILevelUpParam>();
    p->CurrentExp = currentExp;
    p->CurrentLevelNeedExp = currentLevelNeedExp;
    return p;
}

}  // namespace Varnel
