/*
 * Pairs a coin's start position with its loader and a callback for its completion.
 */
#pragma once

#include <functional>

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"

namespace Varnel {

class EntityLoader;

// Show-record of a coin (no logic reads it).
class EntityDataCoinBase : public EntityData {
public:
    EntityLoader* entityLoader = nullptr;
    plat::Vector3 StartPos;
    std::function<void()> completedCallback;

    static EntityDataCoinBase* Create(EntityLoader* loader, plat::Vector3 startPos,
                                      std::function<void()> completed) {
        auto* d = plat::ReferencePool::Acquire<EntityDataCoinBase>();
        d->Position = startPos;
        // The start is kept apart from Position, so it remains known even if Position is changed
        // later.
        d->StartPos = startPos;
        d->entityLoader = loader;
        // Moved to avoid copying whatever the callback has captured; it may be empty, so test it
        // before calling.
        d->completedCallback = std::move(completed);
        return d;
    }
};

}  // namespace Varnel
