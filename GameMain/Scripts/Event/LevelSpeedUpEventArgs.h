/*
 * Passes the new battle speed factor to receivers in a pooled record.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle speed changes (2 double, 1 normal).
class LevelSpeedUpEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.LevelSpeedUpEventArgs");

    // The default 0 is neither normal nor double speed; it stands only until Create writes the
    // real factor.
    float SpeedUpMulti = 0.0f;

    static LevelSpeedUpEventArgs* Create(float speedUpMulti, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<LevelSpeedUpEventArgs>();
        e->SpeedUpMulti = speedUpMulti;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
