#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player left the battle: the battlefield is to be reset.
class ClearBattleResourcesEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ClearBattleResourcesEventArgs");

    static ClearBattleResourcesEventArgs* Create() {
        return plat::ReferencePool::Acquire<ClearBattleResourcesEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
