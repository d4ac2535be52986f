/*
 * Packs the wave and chapter into a pooled parameter object for the leave confirmation.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseLeaveParam.h"

namespace Varnel {

UIBattlePauseLeaveParam* UIBattlePauseLeaveParam::Create(int currentWave, int currentChapter) {
    auto* p = plat::ReferencePool::Acquire<UIBattlePauseLeaveParam>();
    // Both fields are overwritten on each call, so a reused object keeps no old numbers though
    // Clear is empty.
    p->CurrentWave = currentWave;
    p->CurrentChapter = currentChapter;
    return p;
}

}  // namespace Varnel
