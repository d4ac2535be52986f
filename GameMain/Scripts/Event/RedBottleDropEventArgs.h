#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// Red bottles dropped.
class RedBottleDropEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.RedBottleDropEventArgs");

    int RedBottleNum = 0;

    static RedBottleDropEventArgs* Create(int redBottleNum, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
