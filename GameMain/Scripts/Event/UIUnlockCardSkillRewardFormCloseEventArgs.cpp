/*
 * Hands out a pooled event without data; its arrival is the whole message.
 */
#include "GameMain/Scripts/Event/UIUnlockCardSkillRewardFormCloseEventArgs.h"

#include "platform/core/ReferencePool.h"

UIUnlockCardSkillRewardFormCloseEventArgs* UIUnlockCardSkillRewardFormCloseEventArgs::Create() {
    return plat::ReferencePool::Acquire<UIUnlockCardSkillRewardFormCloseEventArgs>();
}
