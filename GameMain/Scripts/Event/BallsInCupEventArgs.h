#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Balls added to the battle's cup at the start of a chapter.
class BallsInCupEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BallsInCupEventArgs");

    int BallNum = 0;

    static BallsInCupEventArgs* Create(int ballNum);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
