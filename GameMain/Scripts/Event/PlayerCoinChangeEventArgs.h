#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The coin count changed; handlers read it from the profile.
class PlayerCoinChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerCoinChangeEventArgs");

    static PlayerCoinChangeEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<PlayerCoinChangeEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
