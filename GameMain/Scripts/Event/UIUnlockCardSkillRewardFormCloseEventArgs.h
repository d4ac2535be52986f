#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

// The card-unlock reward was claimed.
class UIUnlockCardSkillRewardFormCloseEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("UIUnlockCardSkillRewardFormCloseEventArgs");

    static UIUnlockCardSkillRewardFormCloseEventArgs* Create();

    int Id() const override { return EventId; }
    void Clear() override {}
};
