/*
 * Carries a completion callback to the battle loading screen in a pooled parameter object.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIBattleLoadingParam.h"

namespace Varnel {

UIBattleLoadingParam* UIBattleLoadingParam::Create(std::function<void()> complete) {
    auto* p = plat::ReferencePool::Acquire<UIBattleLoadingParam>();
    // Moving the by-value argument spares a second copy of its captures.
    p->LoadingCompleteAction = std::move(complete);
    return p;
}

}  // namespace Varnel
