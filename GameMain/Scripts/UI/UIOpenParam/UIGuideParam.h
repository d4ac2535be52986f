#pragma once

#include <functional>
#include <memory>

#include "platform/core/ReferencePool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Varnel {

namespace Data {
class GuideData;
}

// Opens the hint overlay: the target, the guide row, what runs at close and at a skip.
class UIGuideParam : public plat::IReference {
public:
    plat::Handle<plat::Transform> Target;
    std::shared_ptr<const Data::GuideData> GuideData;
    std::function<void()> CloseCallBack;
    std::function<void()> SkipCallBack;

    static UIGuideParam* Create(plat::Transform* target, std::shared_ptr<const Data::GuideData> guideData,
                                std::function<void()> closeCallBack, std::function<void()> skipCallBack);
    void Clear() override;
};

}  // namespace Varnel
