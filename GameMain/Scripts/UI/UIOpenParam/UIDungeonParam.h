#pragma once

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// A dungeon entry; no screen takes it.
class UIDungeonParam : public plat::IReference {
public:
    ::Varnel::Data::LevelType DungeonType{};
    bool IsFreeEnter = false;

    static UIDungeonParam* Create(::Varnel::Data::LevelType dungeonType, bool isFreeEnter);
    void Clear() override {}
};

}  // namespace Varnel
