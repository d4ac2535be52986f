#pragma once

#include "GameMain/Scripts/Definition/GuideStep.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tween.h"

class UIBehavior;

namespace plat {
class Button;
class SkeletonGraphic;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
}
class GuideHollowOut;

// The step tutorials: a finger over the control to tap and the hollow-out mask dimming the rest. Open for
// the whole run and invisible until a screen asks for a step; a tap on the dimmed part skips the step.
class UIGuideForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideForm")
public:
    // Seconds of real time before the finger shows: a screen at time scale 0 still gets it.
    static constexpr float ShowDelay = 0.1f;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnShowGuidePrintFinger(void* sender, plat::GameEventArgs& e);
    void OnHideGuidePrintFinger(void* sender, plat::GameEventArgs& e);
    void OnShowAdNotReady(void* sender, plat::GameEventArgs& e);
    void OnSkipGuide();

    bool IsPointing() const { return m_pointing; }
    GuideHollowOut* Mask() const { return maskImage.get(); }

private:
    void ShowGuide();
    void HideGuide();

    plat::Handle<::UIBehavior> uiBehavior;
    plat::Handle<GuideHollowOut> maskImage;
    plat::Handle<plat::Button> maskBtn;
    plat::Handle<plat::SkeletonGraphic> printFingerSpine;
    plat::Handle<plat::Transform> Target;
    Data::GuideStep guideStep{};
    plat::Handle<plat::RectTransform> targetRtf;
    Data::DataPlayer* dataPlayer = nullptr;
    std::vector<plat::TweenHandle> m_waits;
    bool m_pointing = false;
};

}  // namespace Varnel
