/*
 * Fills a battle display record from the pool; Clear is empty, so Create assigns all four fields
 * to leave nothing old.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlingParam.h"

namespace Varnel {

UIBattlingParam* UIBattlingParam::Create(bool isWin, int currentChapter, int currentWave, int currentLevel) {
    auto* p = plat::ReferencePool::Acquire<UIBattlingParam>();
    p->IsWin = isWin;
    p->CurrentChapter = currentChapter;
    p->CurrentWave = currentWave;
    p->CurrentLevel = currentLevel;
    return p;
}

}  // namespace Varnel
