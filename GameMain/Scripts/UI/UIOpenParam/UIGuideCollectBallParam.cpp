/*
 * Passes a borrowed map of balls and a completion callback to the tutorial.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideCollectBallParam.h"

namespace Varnel {

UIGuideCollectBallParam* UIGuideCollectBallParam::Create(std::map<int, ::Varnel::EntityBall*>* dropBallDic,
                                                         std::function<void()> collectBallCompleteCallback) {
    auto* p = plat::ReferencePool::Acquire<UIGuideCollectBallParam>();
    // Only the address is kept, so later changes to the map show through the record, and the map
    // must outlive its use.
    p->DropBallDic = dropBallDic;
    p->CollectBallCompleteCallback = std::move(collectBallCompleteCallback);
    return p;
}

void UIGuideCollectBallParam::Clear() {
    DropBallDic = nullptr;
    CollectBallCompleteCallback = nullptr;
}

}  // namespace Varnel
