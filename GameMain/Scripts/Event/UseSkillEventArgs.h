/*
 * Carries the index of the used skill to the handlers, in an object from the reference pool.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A skill was used.
class UseSkillEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.UseSkillEventArgs");

    // Passed on as the sender gave it, with no range check.
    int SkillIndex = 0;

    static UseSkillEventArgs* Create(int skillIndex, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<UseSkillEventArgs>();
        e->SkillIndex = skillIndex;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
