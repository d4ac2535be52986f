#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player left the battle: the units' health is to be kept for a resume.
class PlayerLeaveGameEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerLeaveGameEventArgs");

    static PlayerLeaveGameEventArgs* Create() {
        return plat::ReferencePool::Acquire<PlayerLeaveGameEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
