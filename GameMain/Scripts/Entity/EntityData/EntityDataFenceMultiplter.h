#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class BallLevelPhase;
class EntityFence;

// Show-record of the pop-up that flies to a fence and raises its multiplier.
class EntityDataFenceMultiplter : public EntityData {
public:
    BallLevelPhase* LevelControl = nullptr;
    plat::Vector2 EndPosition;  // kept for the record's shape; the pop-up aims at its fence
    plat::Handle<EntityFence> Fence;

    static EntityDataFenceMultiplter* Create(BallLevelPhase* levelControl, plat::Vector2 startPos,
                                             EntityFence* fence);
    void Clear() override;
};

}  // namespace Varnel
