#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A ball board is to be entered.
class LoadBallLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.LoadBallLevelEventArgs");

    int BallLevelId = 0;

    static LoadBallLevelEventArgs* Create(int ballLevelId, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
