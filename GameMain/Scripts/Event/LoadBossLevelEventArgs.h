#pragma once

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A boss level is to load.
class LoadBossLevelEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.LoadBossLevelEventArgs");

    int BossMainLineLevel = 0;
    ::Varnel::Data::LevelType LevelType{};
    int Tier = 0;
    int LevelNum = 0;

    static LoadBossLevelEventArgs* Create(int bossMainLineLevel, ::Varnel::Data::LevelType levelType,
                                          int tier, int levelNum);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
