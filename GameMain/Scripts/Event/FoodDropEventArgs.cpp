/*
 * Copies a food amount and a position into a pooled record and returns it; the userData argument
 * is not stored.
 */
#include "GameMain/Scripts/Event/FoodDropEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

FoodDropEventArgs* FoodDropEventArgs::Create(const ::Varnel::BIorF& foodNum, plat::Vector2 position,
                                             void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<FoodDropEventArgs>();
    e->FoodNum = foodNum;
    e->Position = position;
    return e;
}

}  // namespace Varnel
