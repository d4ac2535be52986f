/*
 * Fills the battle result record; the wave comes before the chapter.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"

namespace Varnel {

UISettlementParam* UISettlementParam::Create(bool isSuccess, int currentWave, int chapter, bool isLeave) {
    auto* p = plat::ReferencePool::Acquire<UISettlementParam>();
    p->IsBattleSuccess = isSuccess;
    p->CurrentWave = currentWave;
    p->Chapter = chapter;
    p->IsLeave = isLeave;
    return p;
}

// Only the success flag is reset; Create overwrites the other three on reuse.
void UISettlementParam::Clear() {
    IsBattleSuccess = false;
}

}  // namespace Varnel
