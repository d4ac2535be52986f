/*
 * Carries the two transforms that bound a free area; the event holds the controls themselves and
 * leaves measuring the space to the listener.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle display's free area between two controls.
class BattleFormBlankPositionEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleFormBlankPositionEventArgs");

    // Both are handles, while Create takes raw pointers of one type, so swapped arguments would
    // still compile.
    plat::Handle<plat::Transform> TopInfo;
    plat::Handle<plat::Transform> BottomInfo;

    static BattleFormBlankPositionEventArgs* Create(plat::Transform* topInfo, plat::Transform* bottomInfo) {
        auto* e = plat::ReferencePool::Acquire<BattleFormBlankPositionEventArgs>();
        e->TopInfo = topInfo;
        e->BottomInfo = bottomInfo;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
