/*
 * Defines the event that pairs a target transform with a guide step, so a handler knows both where
 * the finger goes and why it is shown.
 */
#pragma once

#include "GameMain/Scripts/Definition/GuideStep.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The pointing finger is to show on Target.
class ShowGuidePrintFingerEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShowGuidePrintFingerEventArgs");

    // Held through a Handle, while Create takes a plain pointer.
    plat::Handle<plat::Transform> Target;
    ::Varnel::Data::GuideStep guideStep{};

    static ShowGuidePrintFingerEventArgs* Create(plat::Transform* target,
                                                 ::Varnel::Data::GuideStep guideStep) {
        auto* e = plat::ReferencePool::Acquire<ShowGuidePrintFingerEventArgs>();
        e->Target = target;
        // The field and the parameter share a name; e-> picks the field.
        e->guideStep = guideStep;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
