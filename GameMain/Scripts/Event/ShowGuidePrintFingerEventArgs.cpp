/*
 * Builds the pooled event that tells the guide finger which transform to point at and which guide
 * step it belongs to.
 */
#include "GameMain/Scripts/Event/ShowGuidePrintFingerEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShowGuidePrintFingerEventArgs* ShowGuidePrintFingerEventArgs::Create(plat::Transform* target,
                                                                     ::Varnel::Data::GuideStep guideStep) {
    auto* e = plat::ReferencePool::Acquire<ShowGuidePrintFingerEventArgs>();
    e->Target = target;
    e->guideStep = guideStep;
    return e;
}

}  // namespace Varnel
