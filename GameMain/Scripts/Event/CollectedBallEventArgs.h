#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The ball total changed by BallNum (a ball fell into the cup, or a card was paid).
class CollectedBallEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.CollectedBallEventArgs");

    float BallNum = 0.0f;
    bool IsGetAllCards = false;
    bool IsStartSelect = false;

    static CollectedBallEventArgs* Create(float ballNum, bool isGetAllBalls, bool isStartSelect);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
