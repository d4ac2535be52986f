#pragma once

#include <functional>
#include <memory>

#include "platform/core/ReferencePool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

namespace Data {
class GuideData;
}

// Opens the drag hint: the target, where the finger drags to, the guide row and what runs at close.
class UIGuideDragParam : public plat::IReference {
public:
    plat::Handle<plat::Transform> Target;
    plat::Vector3 VecDragTarget;
    std::shared_ptr<const Data::GuideData> GuideData;
    std::function<void()> CloseCallBack;

    static UIGuideDragParam* Create(plat::Transform* target, plat::Vector3 dragTarget,
                                    std::shared_ptr<const Data::GuideData> guideData,
                                    std::function<void()> closeCallBack);
    void Clear() override;
};

}  // namespace Varnel
