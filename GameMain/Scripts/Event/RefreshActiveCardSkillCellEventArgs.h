/*
 * Defines an event about a single active slot, narrower than RefreshActiveCardSkillEventArgs,
 * which names no skill.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A card in an active slot changed.
class RefreshActiveCardSkillCellEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshActiveCardSkillCellEventArgs");

    // Identifies the skill, not the position of its slot.
    int SkillId = 0;

    static RefreshActiveCardSkillCellEventArgs* Create(int skillId, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RefreshActiveCardSkillCellEventArgs>();
        e->SkillId = skillId;
        return e;
    }

    int Id() const override { return EventId; }
    // Create replaces SkillId on each use.
    void Clear() override {}
};

}  // namespace Varnel
