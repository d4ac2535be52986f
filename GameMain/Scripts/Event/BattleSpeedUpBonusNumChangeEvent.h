#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The speed-up bonus changed.
class BattleSpeedUpBonusNumChangeEvent : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleSpeedUpBonusNumChangeEvent");

    float BonusNum = 0.0f;

    static BattleSpeedUpBonusNumChangeEvent* Create(float bonusNum);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
