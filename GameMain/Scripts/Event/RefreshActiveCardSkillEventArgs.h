/*
 * Defines an event without payload for a change of the active slots;
 * RefreshActiveCardSkillCellEventArgs is the one that names a single skill.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The active card-skill slots changed.
class RefreshActiveCardSkillEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshActiveCardSkillEventArgs");

    static RefreshActiveCardSkillEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<RefreshActiveCardSkillEventArgs>();
    }

    int Id() const override { return EventId; }
    // No field needs a reset.
    void Clear() override {}
};

}  // namespace Varnel
