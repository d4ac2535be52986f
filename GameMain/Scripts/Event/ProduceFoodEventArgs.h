/*
 * Defines an event without payload: it tells neither what food was produced nor how much.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

// Food was produced.
class ProduceFoodEventArgs : public plat::GameEventArgs {
public:
    // The string has no namespace prefix, like the class.
    static constexpr int EventId = ::plat::GameEventId("ProduceFoodEventArgs");

    static ProduceFoodEventArgs* Create() { return plat::ReferencePool::Acquire<ProduceFoodEventArgs>(); }

    int Id() const override { return EventId; }
    void Clear() override {}
};
