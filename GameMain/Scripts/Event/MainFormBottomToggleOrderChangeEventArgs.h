/*
 * Signals one direction only, the tabs going back below the overlays, which is why it needs no
 * flag or order value.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The bottom tabs drop back below the overlays.
class MainFormBottomToggleOrderChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.MainFormBottomToggleOrderChangeEventArgs");

    static MainFormBottomToggleOrderChangeEventArgs* Create() {
        return plat::ReferencePool::Acquire<MainFormBottomToggleOrderChangeEventArgs>();
    }

    int Id() const override { return EventId; }
    // Nothing is stored, so nothing is reset.
    void Clear() override {}
};

}  // namespace Varnel
