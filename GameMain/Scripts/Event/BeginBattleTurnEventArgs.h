#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The card pick animation ended; IsBegin opens the pick again.
class BeginBattleTurnEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BeginBattleTurnEventArgs");

    bool IsBegin = false;

    static BeginBattleTurnEventArgs* Create(bool isBegin) {
        auto* e = plat::ReferencePool::Acquire<BeginBattleTurnEventArgs>();
        e->IsBegin = isBegin;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
