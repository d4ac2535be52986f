#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The count of defeated enemies changed.
class RefreshBattleInfoEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.RefreshBattleInfoEventArgs");

    int CurrentDefeatedEnemyCount = 0;

    static RefreshBattleInfoEventArgs* Create(int currentDefeatedEnemyCount, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
