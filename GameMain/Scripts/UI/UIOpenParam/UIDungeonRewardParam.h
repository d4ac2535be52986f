#pragma once

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// A dungeon reward; no screen takes it.
class UIDungeonRewardParam : public plat::IReference {
public:
    ::Varnel::Data::LevelType DungeonType{};
    int Tier = 0;

    static UIDungeonRewardParam* Create(::Varnel::Data::LevelType dungeonType, int tier);
    void Clear() override {}
};

}  // namespace Varnel
