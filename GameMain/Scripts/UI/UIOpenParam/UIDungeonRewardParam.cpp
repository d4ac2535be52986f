/*
 * Fills a dungeon reward record; both fields are overwritten each time because Clear leaves them
 * as they were.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIDungeonRewardParam.h"

namespace Varnel {

UIDungeonRewardParam* UIDungeonRewardParam::Create(::Varnel::Data::LevelType dungeonType, int tier) {
    auto* p = plat::ReferencePool::Acquire<UIDungeonRewardParam>();
    p->DungeonType = dungeonType;
    p->Tier = tier;
    return p;
}

}  // namespace Varnel
