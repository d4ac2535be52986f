/*
 * Fills a flying-items record from the pool, taking over the callback and the path points.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"

namespace Varnel {

// The path is a plain list that may be empty; neither it nor the count is checked against the
// track type here.
UIItemsFlyParam* UIItemsFlyParam::Create(ItemType itemType, FlyTrackType flyType, int count,
                                         std::function<void()> completedCallback,
                                         std::vector<plat::Vector3> passPointsInPath) {
    auto* p = plat::ReferencePool::Acquire<UIItemsFlyParam>();
    p->FlyItemType = itemType;
    p->FlyType = flyType;
    p->ItemCount = count;
    p->competedCallback = std::move(completedCallback);
    p->PassPointsInPath = std::move(passPointsInPath);
    return p;
}

}  // namespace Varnel
