#pragma once

#include <functional>
#include <memory>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHoleTarget.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace plat {
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

class GuideHollowOut;

// The drag hint of the guide kit: a finger dragging from the target to a point; a drag that begins in
// the hole ends it five frames later.
class UIGuideDragForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideDragForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool GuideEnd() const { return guideEnd; }

private:
    plat::Handle<GuideHollowOut> Mask;
    plat::Handle<plat::SkeletonGraphic> finger;
    plat::Handle<plat::Text> Des;
    plat::Handle<plat::Transform> desGg;
    plat::Vector3 desDefaultPosition;
    // The opening's parameter, copied: the record belongs to its sender.
    plat::Handle<plat::Transform> m_target;
    plat::Vector3 m_dragTarget;
    std::shared_ptr<const Data::GuideData> m_row;
    std::function<void()> m_closeCallBack;
    bool touchDown = false;
    plat::Vector3 touchDownPosition;
    bool guideEnd = false;
    int delayEnd = 0;
    GuideHoleTarget m_hole;
};

}  // namespace Varnel
