/*
 * Shows a caller's reward list as item widgets and hands control back when the popup closes.
 * OnOpen keeps the callback, adds the close listener and asks for one widget per entry, and
 * ShowItem's callback then places the widget under rewards_node. The close button only asks for
 * the closing; the caller's callback runs at the end of OnClose, so closing by another route runs
 * it too.
 */
#include "GameMain/Scripts/UI/UIRewardPopupForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/EnumItem.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Event/FreshMainUIEventArgs.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIItem/UIItemGoods.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemGoodsParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIRewardPopupParam.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/item/Item.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIRewardPopupForm);

void UIRewardPopupForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    close_btn = b->FindButton("close_btn");
    rewards_node = b->FindTransForm("rewards_node");
}

void UIRewardPopupForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* param = static_cast<UIRewardPopupParam*>(userData);
    // Cleared before the null check, so an opening without a parameter cannot run a callback left
    // from an earlier one.
    m_closeCallback = nullptr;
    if (!param) {
        plat::Log::Error("UIRewardPopupParam is null");
        return;
    }
    m_closeCallback = param->CloseCallback;
    if (plat::Button* b = close_btn.get()) b->onClick.AddListener(this, &UIRewardPopupForm::OnCloseBtnClick);
    if (param->ListGoodsItemData) {
        for (UIItemGoodsParam* goods : *param->ListGoodsItemData) {
            ShowItem<UIItemGoods>(
                static_cast<int>(EnumItem::UIItemGoods),
                [this](Item* item) {
                    plat::Transform* node = rewards_node.get();
                    // Without a widget or a parent node there is nothing to place, so the other
                    // rewards go on without this one.
                    if (!item || !node) return;
                    item->transform()->SetParent(node, true);
                    item->transform()->SetLocalScale({WidgetScale, WidgetScale, WidgetScale});
                },
                goods);
        }
    }
    // Fired even when the goods list is null or empty; an opening without a parameter has returned
    // before this.
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(this, FreshMainUIEventArgs::Create());
}

void UIRewardPopupForm::OnCloseBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    Close();
}

void UIRewardPopupForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = close_btn.get())
        b->onClick.RemoveListener(this, &UIRewardPopupForm::OnCloseBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
    // The callback is moved out before it runs, so it may open this form again and set a new
    // m_closeCallback without replacing the function being executed.
    if (auto callback = std::move(m_closeCallback)) callback();
}

}  // namespace Varnel
