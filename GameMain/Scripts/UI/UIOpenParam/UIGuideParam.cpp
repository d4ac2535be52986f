/*
 * Fills and resets the hint overlay record, with separate callbacks for close and skip.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideParam.h"

#include "GameMain/Scripts/Data/Guide/GuideData.h"

namespace Varnel {

UIGuideParam* UIGuideParam::Create(plat::Transform* target, std::shared_ptr<const Data::GuideData> guideData,
                                   std::function<void()> closeCallBack, std::function<void()> skipCallBack) {
    auto* p = plat::ReferencePool::Acquire<UIGuideParam>();
    p->Target = target;
    p->GuideData = std::move(guideData);
    p->CloseCallBack = std::move(closeCallBack);
    p->SkipCallBack = std::move(skipCallBack);
    return p;
}

// Lets go of everything the record refers to, so that an idle one keeps neither the guide row nor
// objects captured by the callbacks alive.
void UIGuideParam::Clear() {
    Target.Reset();
    GuideData.reset();
    CloseCallBack = nullptr;
    SkipCallBack = nullptr;
}

}  // namespace Varnel
