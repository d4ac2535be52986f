/*
 * Requests a boss level, using four values that together say which one to load.
 */
#pragma once

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A boss level is to load.
class LoadBossLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.LoadBossLevelEventArgs");

    int BossMainLineLevel = 0;
    ::Varnel::Data::LevelType LevelType{};
    int Tier = 0;
    int LevelNum = 0;

    // The level type sits between the ints, but tier and levelNum are adjacent ints, so swapping
    // those two still compiles.
    static LoadBossLevelEventArgs* Create(int bossMainLineLevel, ::Varnel::Data::LevelType levelType,
                                          int tier, int levelNum) {
        auto* e = plat::ReferencePool::Acquire<LoadBossLevelEventArgs>();
        e->BossMainLineLevel = bossMainLineLevel;
        e->LevelType = levelType;
        e->Tier = tier;
        e->LevelNum = levelNum;
        return e;
    }

    int Id() const override { return EventId; }
    // All four values are rewritten by Create, so none is cleared.
    void Clear() override {}
};

}  // namespace Varnel
