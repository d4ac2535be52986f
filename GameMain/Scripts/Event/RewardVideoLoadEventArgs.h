#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A rewarded video loaded or failed to.
class RewardVideoLoadEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.RewardVideoLoadEventArgs");

    bool LoadFlag = false;

    static RewardVideoLoadEventArgs* Create(bool loadFlag, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
