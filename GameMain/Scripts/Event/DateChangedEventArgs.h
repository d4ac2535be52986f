#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

// The day of the game clock changed.
class DateChangedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("DateChangedEventArgs");

    static DateChangedEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};
