/*
 * Fills a pooled record with the bonus value, which is stored as given with no range check.
 */
#include "GameMain/Scripts/Event/BattleSpeedUpBonusNumChangeEvent.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleSpeedUpBonusNumChangeEvent* BattleSpeedUpBonusNumChangeEvent::Create(float bonusNum) {
    auto* e = plat::ReferencePool::Acquire<BattleSpeedUpBonusNumChangeEvent>();
    e->BonusNum = bonusNum;
    return e;
}

}  // namespace Varnel
