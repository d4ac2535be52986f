/*
 * Creates a pooled record that names the ball to hide, and zeroes that id on Clear.
 */
#include "GameMain/Scripts/Event/HideBallEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

HideBallEventArgs* HideBallEventArgs::Create(int ballId) {
    auto* e = plat::ReferencePool::Acquire<HideBallEventArgs>();
    e->BallId = ballId;
    return e;
}

void HideBallEventArgs::Clear() {
    BallId = 0;
}

}  // namespace Varnel
