/*
 * Drives a form with two pages, of which RefreshUI shows the open page and ShowReward the other.
 * OnInit collects the widgets and the player data; OnOpen sets the title, hooks up the claim
 * button and starts on the open page. A tap on claim closes the form.
 */
#include "GameMain/Scripts/UI/UIShop/UIOpenChestForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIShop/UIChestOpenItem.h"
#include "GameMain/Scripts/UI/UIShop/UIChestShowItem.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIOpenChestForm);

using Kit = UpgradeScreenKit;

void UIOpenChestForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = Kit::Finder(gameObject());
    adapt = b->FindRectTransForm("adapt");
    openPage = b->FindGameObject("OpenPage");
    showPage = b->FindGameObject("ShowPage");
    uiChestOpenItem = b->Find<UIChestOpenItem>("UIChestOpenItem");
    uiChestShowItem = b->Find<UIChestShowItem>("UIChestShowItem");
    btnClaim = b->FindButton("btnClaim");
    textTitle = b->FindTextMeshProUGUI("textTitle");
    showItemScrollView = b->FindScrollRect("ScrollView");
    if (plat::RectTransform* root = adapt.get()) {
        const plat::Vector3 s = root->localScale();
        // The check only reports a wrong starting scale and does not correct it. The node tested
        // is the one Adapt hands to ShortScreenFit.
        if (s.x != 1 || s.y != 1 || s.z != 1) plat::Log::Error("适配节点需要初始缩放为1");
    }
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
}

void UIOpenChestForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    Kit::SetText(textTitle.get(), Data::DataText::Dictionary("Shop.YouGot"));
    if (plat::Button* b = btnClaim.get()) b->onClick.AddListener(this, &UIOpenChestForm::OnClickClaimBtn);
    RefreshUI();
}

void UIOpenChestForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    // Takes off the handler added in OnOpen, so that the next opening again starts with one and
    // does not stack a second.
    if (plat::Button* b = btnClaim.get()) b->onClick.RemoveAllListeners();
}

void UIOpenChestForm::RefreshUI() {
    // The pages are always switched as a pair, here and in ShowReward, so that they do not
    // overlap.
    Kit::SetActive(openPage, true);
    Kit::SetActive(showPage, false);
}

void UIOpenChestForm::ShowReward() {
    Kit::SetActive(openPage, false);
    Kit::SetActive(showPage, true);
}

void UIOpenChestForm::OnClickClaimBtn() {
    Close();
}

void UIOpenChestForm::Adapt() {
    ShortScreenFit::Fit(adapt.get());
}

}  // namespace Varnel
