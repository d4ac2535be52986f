#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

// A rewarded ad reported success.
class WatchAdSucceedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("WatchAdSucceedEventArgs");

    static WatchAdSucceedEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};
