#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The bottom tabs drop back below the overlays.
class MainFormBottomToggleOrderChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.MainFormBottomToggleOrderChangeEventArgs");

    static MainFormBottomToggleOrderChangeEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
