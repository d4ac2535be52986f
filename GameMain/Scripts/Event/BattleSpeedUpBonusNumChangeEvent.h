/*
 * Event record that passes one float, the speed-up bonus, to handlers through a pooled object.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The speed-up bonus changed.
class BattleSpeedUpBonusNumChangeEvent : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleSpeedUpBonusNumChangeEvent");

    float BonusNum = 0.0f;

    static BattleSpeedUpBonusNumChangeEvent* Create(float bonusNum) {
        auto* e = plat::ReferencePool::Acquire<BattleSpeedUpBonusNumChangeEvent>();
        e->BonusNum = bonusNum;
        return e;
    }

    int Id() const override { return EventId; }
    // Nothing is reset here, because Create writes the only field each time.
    void Clear() override {}
};

}  // namespace Varnel
