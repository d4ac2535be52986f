#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The first ball board's tip: a hand moving the dropper, until the board has released its balls.
class UIGuideDropBallForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideDropBallForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnBallLevelBegin(void* sender, plat::GameEventArgs& e);
    void Adapt();

private:
    plat::Handle<plat::Text> tipText;
    plat::Handle<plat::Transform> hand;
    plat::Handle<plat::Transform> adaptTrans;
    plat::Handle<plat::Animator> anim;
    bool m_closing = false;
};

}  // namespace Varnel
