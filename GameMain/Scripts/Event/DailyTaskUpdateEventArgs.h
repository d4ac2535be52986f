#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

// Daily tasks changed.
class DailyTaskUpdateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("DailyTaskUpdateEventArgs");

    static DailyTaskUpdateEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};
