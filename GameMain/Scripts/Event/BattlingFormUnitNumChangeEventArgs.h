#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Units were added on the battle display.
class BattlingFormUnitNumChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattlingFormUnitNumChangeEventArgs");

    int UnitNumAdded = 0;

    static BattlingFormUnitNumChangeEventArgs* Create(int unitNumAdded, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
