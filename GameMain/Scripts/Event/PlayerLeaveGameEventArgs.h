#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The player left the battle: the units' health is to be kept for a resume.
class PlayerLeaveGameEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.PlayerLeaveGameEventArgs");

    static PlayerLeaveGameEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
