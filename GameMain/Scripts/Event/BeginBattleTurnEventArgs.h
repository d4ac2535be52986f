#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The card pick animation ended; IsBegin opens the pick again.
class BeginBattleTurnEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BeginBattleTurnEventArgs");

    bool IsBegin = false;

    static BeginBattleTurnEventArgs* Create(bool isBegin);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
