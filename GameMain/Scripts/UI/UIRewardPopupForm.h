#pragma once

#include <functional>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Transform;
}  // namespace plat

namespace Varnel {

// A list of rewards shown as item widgets; the close button closes it and runs the caller's callback.
class UIRewardPopupForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIRewardPopupForm")
public:
    static constexpr float WidgetScale = 1.6f;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnCloseBtnClick();

private:
    plat::Handle<plat::Button> close_btn;
    plat::Handle<plat::Transform> rewards_node;
    std::function<void()> m_closeCallback;
};

}  // namespace Varnel
