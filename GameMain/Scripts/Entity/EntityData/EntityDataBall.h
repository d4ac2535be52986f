#pragma once

#include <optional>
#include <vector>

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"

namespace Varnel {

class BallLevelPhase;

// Show-record of a ball: the board phase that shows it (the controller's board side), the fence whose
// multiplication made it (-1: dropped or made by no fence) and the fences it must ignore.
class EntityDataBall : public EntityData {
public:
    BallLevelPhase* LevelControl = nullptr;
    int FenceId = -1;
    // None when absent; a copy, so the record never points into a sender's storage.
    std::optional<std::vector<int>> ReboundFenceIdList;

    static EntityDataBall* Create(plat::Vector3 position, BallLevelPhase* levelControl, int fenceId,
                                  const std::vector<int>* reboundFenceIdList) {
        auto* d = plat::ReferencePool::Acquire<EntityDataBall>();
        d->Position = {position.x, position.y, 0.0f};
        d->LevelControl = levelControl;
        d->FenceId = fenceId;
        if (reboundFenceIdList) d->ReboundFenceIdList = *reboundFenceIdList;
        return d;
    }
    void Clear() override {
        EntityData::Clear();
        LevelControl = nullptr;
        FenceId = -1;
        ReboundFenceIdList.reset();
    }
};

}  // namespace Varnel
