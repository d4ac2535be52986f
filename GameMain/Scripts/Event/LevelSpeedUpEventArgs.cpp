/*
 * Stores the requested speed factor in a pooled record; the userData argument is not kept.
 */
#include "GameMain/Scripts/Event/LevelSpeedUpEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

LevelSpeedUpEventArgs* LevelSpeedUpEventArgs::Create(float speedUpMulti, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<LevelSpeedUpEventArgs>();
    e->SpeedUpMulti = speedUpMulti;
    return e;
}

}  // namespace Varnel
