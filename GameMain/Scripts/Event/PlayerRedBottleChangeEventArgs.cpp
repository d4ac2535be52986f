/*
 * Builds the pooled red-bottle event from a count before and a count after the change.
 */
#include "GameMain/Scripts/Event/PlayerRedBottleChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerRedBottleChangeEventArgs* PlayerRedBottleChangeEventArgs::Create(std::int64_t lastRedBottle,
                                                                       std::int64_t currentRedBottle,
                                                                       void* /*userData*/) {
    // The object may have been used before, so both fields are written before it is returned.
    auto* e = plat::ReferencePool::Acquire<PlayerRedBottleChangeEventArgs>();
    e->LastRedBottle = lastRedBottle;
    e->CurrentRedBottle = currentRedBottle;
    return e;
}

}  // namespace Varnel
