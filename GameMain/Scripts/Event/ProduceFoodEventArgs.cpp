/*
 * Hands out the food event from the reference pool, without payload.
 */
#include "GameMain/Scripts/Event/ProduceFoodEventArgs.h"

#include "platform/core/ReferencePool.h"

ProduceFoodEventArgs* ProduceFoodEventArgs::Create() {
    return plat::ReferencePool::Acquire<ProduceFoodEventArgs>();
}
