/*
 * Binds the nodes of the skin preview and runs its close button. OnInit looks the nodes up, OnOpen
 * attaches the close listener and OnClose drops it, so those last two have to stay paired.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipSkinForm.h"

#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipSkinForm);

void UIEquipSkinForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    dataPlayer = EquipScreenKit::Player();
    // The lookups are kept as handles, and the button is tested through get() before each use, so
    // a layout without it opens but gets no listener.
    close_btn = b->FindButton("close_btn");
    show_point = b->FindTransForm("show_point");
    hat_title_node = b->FindTransForm("hat_title_node");
    hat_node = b->FindTransForm("hat_node");
    tool_node = b->FindTransForm("tool_node");
    shirt_node = b->FindTransForm("shirt_node");
    bag_node = b->FindTransForm("bag_node");
    boy_spine = b->FindSkeletonGraphic("boy_spine");
}

void UIEquipSkinForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (plat::Button* b = close_btn.get()) b->onClick.AddListener(this, &UIEquipSkinForm::OnCloseBtnClick);
}

void UIEquipSkinForm::OnCloseBtnClick() {
    UpgradeScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    Close();
}

void UIEquipSkinForm::OnClose(bool isShutdown, void* userData) {
    // Without this, a second opening of the same form would leave two listeners, and one click
    // would call Close twice.
    if (plat::Button* b = close_btn.get()) b->onClick.RemoveAllListeners();
    UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Varnel
