#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A level is to be set up (IsResetGame false resumes a left battle).
class LoadLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.LoadLevelEventArgs");

    int Chapter = 0;
    int WaveId = 0;
    int LevelId = 0;
    bool IsResetGame = false;

    static LoadLevelEventArgs* Create(int chapter, int waveId, int levelId, bool isResetGame) {
        auto* e = plat::ReferencePool::Acquire<LoadLevelEventArgs>();
        e->Chapter = chapter;
        e->WaveId = waveId;
        e->LevelId = levelId;
        e->IsResetGame = isResetGame;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
