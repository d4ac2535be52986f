/*
 * Carries an extra-ball count in a pooled event that is recognised by its id.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Extra balls to add to the shown ball total.
class AddExtraBallsEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.AddExtraBallsEventArgs");

    int ExtraBallsNum = 0;

    static AddExtraBallsEventArgs* Create(int extraBallsNum) {
        auto* e = plat::ReferencePool::Acquire<AddExtraBallsEventArgs>();
        // Clear leaves this field alone, so this write gives a reused object its number.
        e->ExtraBallsNum = extraBallsNum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
