/*
 * Defines an event that carries one number of red bottles.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Red bottles dropped.
class RedBottleDropEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RedBottleDropEventArgs");

    // The size of the drop, not a running total.
    int RedBottleNum = 0;

    static RedBottleDropEventArgs* Create(int redBottleNum, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RedBottleDropEventArgs>();
        e->RedBottleNum = redBottleNum;
        return e;
    }

    int Id() const override { return EventId; }
    // Create sets RedBottleNum anew each time it hands an event out.
    void Clear() override {}
};

}  // namespace Varnel
