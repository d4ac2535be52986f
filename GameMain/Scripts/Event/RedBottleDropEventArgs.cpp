/*
 * Takes an event from the reference pool and writes the number of dropped bottles into it.
 */
#include "GameMain/Scripts/Event/RedBottleDropEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RedBottleDropEventArgs* RedBottleDropEventArgs::Create(int redBottleNum, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RedBottleDropEventArgs>();
    e->RedBottleNum = redBottleNum;
    return e;
}

}  // namespace Varnel
