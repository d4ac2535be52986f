/*
 * Fills and clears the record that links a pop-up to its fence; Create sets controller, fence and
 * start.
 */
#include "GameMain/Scripts/Entity/EntityData/EntityDataFenceMultiplter.h"

#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"

namespace Varnel {

EntityDataFenceMultiplter* EntityDataFenceMultiplter::Create(BallLevelPhase* levelControl,
                                                             plat::Vector2 startPos, EntityFence* fence) {
    auto* d = plat::ReferencePool::Acquire<EntityDataFenceMultiplter>();
    d->LevelControl = levelControl;
    d->Fence = fence;
    d->Position = {startPos.x, startPos.y, 0.0f};
    return d;
}

// Dropping the controller and resetting the handle keeps a recycled record from referring to an
// earlier level or fence.
void EntityDataFenceMultiplter::Clear() {
    EntityData::Clear();
    LevelControl = nullptr;
    EndPosition = {};
    Fence.Reset();
}

}  // namespace Varnel
