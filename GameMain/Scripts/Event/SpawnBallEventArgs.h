#pragma once

#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A board ball is to be shown (CurrentFenceId -1: made by no fence). The list is the sender's own.
class SpawnBallEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.SpawnBallEventArgs");

    plat::Vector2 StartPos;
    float Speed = 0.0f;
    std::vector<int>* ReboundFenceIdList = nullptr;
    int CurrentFenceId = 0;
    bool IsBegin = false;

    static SpawnBallEventArgs* Create(plat::Vector2 startPosition, float speed,
                                      std::vector<int>* reboundFenceId, int currentFenceId, bool isBegin) {
        auto* e = plat::ReferencePool::Acquire<SpawnBallEventArgs>();
        e->StartPos = startPosition;
        e->Speed = speed;
        e->ReboundFenceIdList = reboundFenceId;
        e->CurrentFenceId = currentFenceId;
        e->IsBegin = isBegin;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
