/*
 * Fills and resets the drag hint record, which shares ownership of its guide row.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideDragParam.h"

#include "GameMain/Scripts/Data/Guide/GuideData.h"

namespace Varnel {

UIGuideDragParam* UIGuideDragParam::Create(plat::Transform* target, plat::Vector3 dragTarget,
                                           std::shared_ptr<const Data::GuideData> guideData,
                                           std::function<void()> closeCallBack) {
    auto* p = plat::ReferencePool::Acquire<UIGuideDragParam>();
    p->Target = target;
    p->VecDragTarget = dragTarget;
    p->GuideData = std::move(guideData);
    p->CloseCallBack = std::move(closeCallBack);
    return p;
}

// VecDragTarget is left alone because it holds no reference and the next Create overwrites it;
// emptying the callback also frees whatever it captured.
void UIGuideDragParam::Clear() {
    Target.Reset();
    GuideData.reset();
    CloseCallBack = nullptr;
}

}  // namespace Varnel
