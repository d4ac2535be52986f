/*
 * Bundles a side, a position, a controller and a level into one pooled record, filled in a single
 * step by Create.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"

namespace Varnel {

class LevelControl;
namespace Data {
class LevelData;
}

// A show-record of a side, a controller and a level; nothing creates it.
class EntityDataBase : public EntityData {
public:
    bool IsEnemy = false;
    Varnel::LevelControl* LevelControl = nullptr;
    // Shared ownership keeps the level data alive while this record refers to it; the controller
    // above is a plain borrowed pointer.
    std::shared_ptr<Data::LevelData> SourceLevelData;

    static EntityDataBase* Create(bool isEnemy, plat::Vector3 position, Varnel::LevelControl* levelControl,
                                  std::shared_ptr<Data::LevelData> sourceLevelData,
                                  void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataBase>();
        d->IsEnemy = isEnemy;
        d->Position = position;
        d->LevelControl = levelControl;
        // The argument came by value, so moving it avoids another reference count change.
        d->SourceLevelData = std::move(sourceLevelData);
        return d;
    }
};

}  // namespace Varnel
