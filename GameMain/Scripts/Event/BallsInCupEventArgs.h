#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Balls added to the battle's cup at the start of a chapter.
class BallsInCupEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BallsInCupEventArgs");

    int BallNum = 0;

    static BallsInCupEventArgs* Create(int ballNum) {
        auto* e = plat::ReferencePool::Acquire<BallsInCupEventArgs>();
        e->BallNum = ballNum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { BallNum = 0; }
};

}  // namespace Varnel
