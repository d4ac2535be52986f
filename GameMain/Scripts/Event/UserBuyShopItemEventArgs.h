#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The award screen closed after its last award.
class UserBuyShopItemEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.UserBuyShopItemEventArgs");

    static UserBuyShopItemEventArgs* Create() {
        return plat::ReferencePool::Acquire<UserBuyShopItemEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
