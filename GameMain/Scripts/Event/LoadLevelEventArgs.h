#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A level is to be set up (IsResetGame false resumes a left battle).
class LoadLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.LoadLevelEventArgs");

    int Chapter = 0;
    int WaveId = 0;
    int LevelId = 0;
    bool IsResetGame = false;

    static LoadLevelEventArgs* Create(int chapter, int waveId, int levelId, bool isResetGame);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
