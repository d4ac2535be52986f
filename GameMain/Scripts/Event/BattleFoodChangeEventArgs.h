#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle's food sum changed.
class BattleFoodChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleFoodChangeEventArgs");

    ::Varnel::BIorF CurrentFoodNumSum;

    static BattleFoodChangeEventArgs* Create(const ::Varnel::BIorF& currentFoodNumSum,
                                             void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
