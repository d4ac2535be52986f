/*
 * Defines one event for both outcomes of a video load, told apart by its flag.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A rewarded video loaded or failed to.
class RewardVideoLoadEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RewardVideoLoadEventArgs");

    // True for a loaded video; a handler must check it, since a failed load sends the same event
    // id.
    bool LoadFlag = false;

    static RewardVideoLoadEventArgs* Create(bool loadFlag, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RewardVideoLoadEventArgs>();
        e->LoadFlag = loadFlag;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { LoadFlag = false; }
};

}  // namespace Varnel
