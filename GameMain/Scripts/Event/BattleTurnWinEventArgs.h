/*
 * Event record that identifies a point in the battle by chapter, wave and level.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player units reached their places for the next level.
class BattleTurnWinEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleTurnWinEventArgs");

    int Chapter = 0;
    int WaveId = 0;
    int LevelId = 0;

    // All three arguments are plain ints, so keep the order chapter, wave, level; the compiler
    // can't catch a swap.
    static BattleTurnWinEventArgs* Create(int chapter, int waveId, int levelId) {
        auto* e = plat::ReferencePool::Acquire<BattleTurnWinEventArgs>();
        e->Chapter = chapter;
        e->WaveId = waveId;
        e->LevelId = levelId;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
