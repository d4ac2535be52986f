/*
 * Event record that only announces a change in the daily tasks, so handlers must read the tasks
 * again themselves.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

// Daily tasks changed.
class DailyTaskUpdateEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("DailyTaskUpdateEventArgs");

    static DailyTaskUpdateEventArgs* Create() {
        return plat::ReferencePool::Acquire<DailyTaskUpdateEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};
