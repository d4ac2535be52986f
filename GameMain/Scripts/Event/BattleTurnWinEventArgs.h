#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The player units reached their places for the next level.
class BattleTurnWinEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleTurnWinEventArgs");

    int Chapter = 0;
    int WaveId = 0;
    int LevelId = 0;

    static BattleTurnWinEventArgs* Create(int chapter, int waveId, int levelId);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
