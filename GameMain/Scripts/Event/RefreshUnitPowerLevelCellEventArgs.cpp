/*
 * Hands out the event for the unit power cells from the reference pool; it names no unit.
 */
#include "GameMain/Scripts/Event/RefreshUnitPowerLevelCellEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshUnitPowerLevelCellEventArgs* RefreshUnitPowerLevelCellEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<RefreshUnitPowerLevelCellEventArgs>();
}

}  // namespace Varnel
