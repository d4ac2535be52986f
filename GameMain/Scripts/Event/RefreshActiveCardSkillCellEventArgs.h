#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A card in an active slot changed.
class RefreshActiveCardSkillCellEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.RefreshActiveCardSkillCellEventArgs");

    int SkillId = 0;

    static RefreshActiveCardSkillCellEventArgs* Create(int skillId, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
