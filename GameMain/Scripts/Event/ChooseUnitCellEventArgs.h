#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A unit cell was tapped.
class ChooseUnitCellEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ChooseUnitCellEventArgs");

    int UnitId = 0;

    static ChooseUnitCellEventArgs* Create(int unitId, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
