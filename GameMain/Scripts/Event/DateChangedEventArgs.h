/*
 * Event record that signals a new day without giving the date, so a handler has to ask the clock
 * for it.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

// The day of the game clock changed.
class DateChangedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("DateChangedEventArgs");

    static DateChangedEventArgs* Create() { return plat::ReferencePool::Acquire<DateChangedEventArgs>(); }

    int Id() const override { return EventId; }
    void Clear() override {}
};
