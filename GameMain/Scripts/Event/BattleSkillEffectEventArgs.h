/*
 * Event record that tells handlers which skill was taken, by id alone.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player took a card skill.
class BattleSkillEffectEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleSkillEffectEventArgs");

    int SkillId = 0;

    // The second argument is unnamed and unused, so a pointer passed here never reaches a handler.
    static BattleSkillEffectEventArgs* Create(int skillId, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattleSkillEffectEventArgs>();
        e->SkillId = skillId;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
