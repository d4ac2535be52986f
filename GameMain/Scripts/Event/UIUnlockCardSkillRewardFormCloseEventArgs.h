/*
 * A signal without data, taken from the reference pool and told apart by its event id.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

// The card-unlock reward was claimed.
class UIUnlockCardSkillRewardFormCloseEventArgs : public plat::GameEventArgs {
public:
    // The string has no namespace prefix, as the class is global.
    static constexpr int EventId = ::plat::GameEventId("UIUnlockCardSkillRewardFormCloseEventArgs");

    static UIUnlockCardSkillRewardFormCloseEventArgs* Create() {
        return plat::ReferencePool::Acquire<UIUnlockCardSkillRewardFormCloseEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};
