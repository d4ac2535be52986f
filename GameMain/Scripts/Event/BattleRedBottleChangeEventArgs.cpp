/*
 * Takes a BattleRedBottleChangeEventArgs record from the reference pool and writes the new sum
 * into it; the user data argument is ignored.
 */
#include "GameMain/Scripts/Event/BattleRedBottleChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleRedBottleChangeEventArgs* BattleRedBottleChangeEventArgs::Create(int currentRedBottleNumSum,
                                                                       void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattleRedBottleChangeEventArgs>();
    e->CurrentRedBottleNumSum = currentRedBottleNumSum;
    return e;
}

}  // namespace Varnel
