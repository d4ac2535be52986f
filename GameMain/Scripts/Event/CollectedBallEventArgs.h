#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The ball total changed by BallNum (a ball fell into the cup, or a card was paid).
class CollectedBallEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.CollectedBallEventArgs");

    float BallNum = 0.0f;
    bool IsGetAllCards = false;
    bool IsStartSelect = false;

    static CollectedBallEventArgs* Create(float ballNum, bool isGetAllBalls, bool isStartSelect) {
        auto* e = plat::ReferencePool::Acquire<CollectedBallEventArgs>();
        e->BallNum = ballNum;
        e->IsGetAllCards = isGetAllBalls;
        e->IsStartSelect = isStartSelect;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { BallNum = 0; }
};

}  // namespace Varnel
