/*
 * Previews and carries out the return of one item to level 1. OnOpen takes the item from the
 * parameter, works out its refund once and draws the item beside what comes back: the item at
 * level 1, the coins and the blueprints. OnResetBtnClick pays those stored amounts, lowers the
 * level and tells the other screens through an event. The close button leads back to the detail
 * form of the same item.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipResetForm.h"

#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/FreshEquipUIEventArgs.h"
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipResetForm);

using namespace Data;
using Kit = EquipScreenKit;
using UKit = UpgradeScreenKit;

void UIEquipResetForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UKit::Finder(gameObject());
    close_btn = uIBehavior->FindButton("close_btn");
    reset_btn = uIBehavior->FindButton("reset_btn");
}

// Without an item the screen has nothing to show and no way out: it closes again.
void UIEquipResetForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* param = static_cast<UIEquipDetailParam*>(userData);
    // Both the parameter and the item inside it must be there. Otherwise the method returns before
    // the listeners are attached and before a refund is computed.
    uiEquipDetailParam = param && param->Equipment;
    if (!uiEquipDetailParam) {
        plat::Console::LogError("uIEquipDetailParam is nil");
        Kit::CloseAfterOpening(this);
        return;
    }
    currentEquipment = param->Equipment;
    currentEquipmentLevel = currentEquipment->level;
    if (auto* b = close_btn.get()) b->onClick.AddListener(this, &UIEquipResetForm::OnCloseBtnClick);
    if (auto* b = reset_btn.get()) b->onClick.AddListener(this, &UIEquipResetForm::OnResetBtnClick);
    // Computed before any reset, because OnResetBtnClick has already set the level to 1 by the
    // time it pays and so relies on these stored amounts.
    auto refund = Kit::Refund(*currentEquipment);
    coinNum = refund.first;
    bluePrintNum = refund.second;
    SetResetButton();
    UIBehavior* b = uIBehavior.get();
    if (plat::Transform* salvage = b->FindTransForm("SalvageItem"); salvage && salvage->childCount() > 0)
        Kit::ShowItem(salvage->GetChild(0), *currentEquipment);
    UpdateReturnEquipInfo();
    // The children are found by position: 0 is the item at level 1, 1 the coins, 2 the blueprints.
    // Reordering them in the layout would put the amounts in the wrong cells.
    if (plat::Transform* items = b->FindTransForm("ReturnItems"); items && items->childCount() >= 3) {
        Kit::SetActive(items->GetChild(1), "Equipped", true);
        Kit::SetText(items->GetChild(1), "Equipped/EquipCount", plat::DotNetFormat::General(coinNum));
        plat::Transform* prints = items->GetChild(2);
        Kit::SetActive(prints, "Equipped", true);
        Kit::SetText(prints, "Equipped/EquipCount", plat::DotNetFormat::General(bluePrintNum));
        // The icon is set only when the item has a blueprint kind; a kind without an entry in
        // designIconDic gets a null sprite.
        if (auto kind = Kit::BluePrintOf(*currentEquipment)) {
            currentEquipBluePrintType = *kind;
            DataEquip* equip = Kit::Equip();
            const std::string* sprite = equip ? equip->designIconDic.Find(*kind) : nullptr;
            Kit::SetImage(prints, "Equipped/IconParent/EquipIcon", sprite ? Kit::Sprite(*sprite) : nullptr);
        }
    }
    UKit::SetWord(b->FindTextMeshProUGUI("title_text"), WordIDs::UIEquipResetForm_title_title_text);
    UKit::SetWord(b->FindTextMeshProUGUI("attr_value_text"),
                  WordIDs::UIEquipResetForm_GameObject_attr_value_text);
    UKit::SetWord(b->FindTextMeshProUGUI("resetText"), WordIDs::UIEquipResetForm_reset_btn_Text);
}

void UIEquipResetForm::OnClose(bool isShutdown, void* userData) {
    if (auto* b = close_btn.get()) b->onClick.RemoveAllListeners();
    if (auto* b = reset_btn.get()) b->onClick.RemoveAllListeners();
    UGuiFormEx::OnClose(isShutdown, userData);
}

// The level is handed over as 1, so the preview can be drawn while the item itself still has its
// real level.
void UIEquipResetForm::UpdateReturnEquipInfo() {
    plat::Transform* items = uIBehavior ? uIBehavior->FindTransForm("ReturnItems") : nullptr;
    if (items && items->childCount() > 0 && currentEquipment)
        Kit::ShowItemAtLevel(items->GetChild(0), *currentEquipment, 1, "EquipBg", "IconParent/EquipIcon",
                             "EquipLevelText");
}

// Only an item that was levelled up has something to return.
void UIEquipResetForm::SetResetButton() {
    if (auto* b = reset_btn.get()) b->SetInteractable(currentEquipment && currentEquipment->level > 1);
}

void UIEquipResetForm::OnResetBtnClick() {
    DataPlayer* player = Kit::Player();
    // Repeats the test behind the button's state. After a reset the level is 1, so a further call
    // stops here and the stored refund is not paid twice.
    if (!player || !currentEquipment || currentEquipment->level <= 1) return;
    // ResetEquipLevel receives the item while it still has its old level, so the assignment below
    // has to stay after it.
    player->ResetEquipLevel(*currentEquipment);
    currentEquipment->level = 1;
    Kit::PayBack(Kit::BluePrintOf(*currentEquipment), {coinNum, bluePrintNum}, "EquipResetReturn",
                 "EquipResetClick");
    if (plat::Transform* salvage = uIBehavior->FindTransForm("SalvageItem");
        salvage && salvage->childCount() > 0)
        Kit::ShowItem(salvage->GetChild(0), *currentEquipment);
    // The level is now 1, which turns the button off.
    SetResetButton();
    UIEquipForm::RefreshEquipBaseAttrBonus();
    // Without the equipment data the attribute type sent with the event falls back to 0.
    auto [type, base] =
        Kit::Equip() ? Kit::Equip()->GetEquipBaseAttr(currentEquipment->id) : std::pair<int, float>{};
    UKit::Fire(FreshEquipUIEventArgs::Create(currentEquipment, static_cast<BaseAttrType>(type),
                                             player->GetEquipBaseAttrPercent(*currentEquipment), true));
}

void UIEquipResetForm::OnCloseBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    // Holds its own reference across Close, so the detail form gets the item even if closing drops
    // the member.
    auto item = currentEquipment;
    Close();
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipDetailForm), UIEquipDetailParam::Create(item));
}

}  // namespace Varnel
