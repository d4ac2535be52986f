/*
 * Defines an event without payload: it carries no speed value, so the handler decides what speed
 * to return to.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle speed is to reset.
class ResetBattleSpeedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ResetBattleSpeedEventArgs");

    static ResetBattleSpeedEventArgs* Create() {
        return plat::ReferencePool::Acquire<ResetBattleSpeedEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
