/*
 * Fills a dungeon entry record; Clear resets nothing, so both fields must be assigned on each
 * Create.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIDungeonParam.h"

namespace Varnel {

UIDungeonParam* UIDungeonParam::Create(::Varnel::Data::LevelType dungeonType, bool isFreeEnter) {
    auto* p = plat::ReferencePool::Acquire<UIDungeonParam>();
    p->DungeonType = dungeonType;
    p->IsFreeEnter = isFreeEnter;
    return p;
}

}  // namespace Varnel
