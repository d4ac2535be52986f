/*
 * Fills a battle pause record from the pool; the wave comes first and the chapter second.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseParam.h"

namespace Varnel {

UIBattlePauseParam* UIBattlePauseParam::Create(int currentWave, int currentChapter) {
    auto* p = plat::ReferencePool::Acquire<UIBattlePauseParam>();
    p->CurrentWave = currentWave;
    p->CurrentChapter = currentChapter;
    return p;
}

}  // namespace Varnel
