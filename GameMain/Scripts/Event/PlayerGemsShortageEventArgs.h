#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Something cost more gems than the profile holds.
class PlayerGemsShortageEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerGemsShortageEventArgs");

    static PlayerGemsShortageEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<PlayerGemsShortageEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
