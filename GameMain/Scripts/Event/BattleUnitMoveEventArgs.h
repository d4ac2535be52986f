/*
 * Event record that hands the collected ball count to handlers as a whole number.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The last dropped ball reached the cup.
class BattleUnitMoveEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleUnitMoveEventArgs");

    int BattleCollectedBallNum = 0;

    static BattleUnitMoveEventArgs* Create(int battleCollectedBallNum) {
        auto* e = plat::ReferencePool::Acquire<BattleUnitMoveEventArgs>();
        e->BattleCollectedBallNum = battleCollectedBallNum;
        return e;
    }

    int Id() const override { return EventId; }
    // Keeps the old count, which does no harm to Create since it assigns a new one.
    void Clear() override {}
};

}  // namespace Varnel
