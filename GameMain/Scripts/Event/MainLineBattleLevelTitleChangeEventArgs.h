#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The main-line level title changed.
class MainLineBattleLevelTitleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.MainLineBattleLevelTitleChangeEventArgs");

    int CurrentLevel = 0;

    static MainLineBattleLevelTitleChangeEventArgs* Create(int currentLevel);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
