/*
 * Requests entry to one ball board, named by its id, through a pooled event.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A ball board is to be entered.
class LoadBallLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.LoadBallLevelEventArgs");

    int BallLevelId = 0;

    static LoadBallLevelEventArgs* Create(int ballLevelId, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<LoadBallLevelEventArgs>();
        e->BallLevelId = ballLevelId;
        return e;
    }

    int Id() const override { return EventId; }
    // The id is kept here and replaced by the next Create on this record.
    void Clear() override {}
};

}  // namespace Varnel
