/*
 * Carries a level id in a pooled event, from which a listener can work out the handle's position.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The level just finished; the progress handle moves on.
class BattleFormMoveHandleEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleFormMoveHandleEventArgs");

    int CurrentLevelId = 0;

    static BattleFormMoveHandleEventArgs* Create(int currentLevelId) {
        auto* e = plat::ReferencePool::Acquire<BattleFormMoveHandleEventArgs>();
        // Replaces whatever id a reused object still holds, as Clear does not reset it.
        e->CurrentLevelId = currentLevelId;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
