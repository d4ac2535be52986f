/*
 * Fills a pooled event with the number of extra balls and returns it ready to be raised.
 */
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

AddExtraBallsEventArgs* AddExtraBallsEventArgs::Create(int extraBallsNum) {
    auto* e = plat::ReferencePool::Acquire<AddExtraBallsEventArgs>();
    e->ExtraBallsNum = extraBallsNum;
    return e;
}

}  // namespace Varnel
