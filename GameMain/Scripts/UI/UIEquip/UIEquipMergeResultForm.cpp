/*
 * Walks the player through the items of one merge. OnOpen copies the parameter's list into a queue
 * and shows the first item; a tap outside the skip button brings the next. Once none is waiting, a
 * tap goes back to the merge form, as the skip button does at once. The queue and remainingNum
 * move in step, so a change to one needs the same change to the other.
 */
#include "GameMain/Scripts/UI/UIEquip/UIEquipMergeResultForm.h"

#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipMergeResultParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIEquipMergeResultForm);

using Kit = EquipScreenKit;
using UKit = UpgradeScreenKit;

void UIEquipMergeResultForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UKit::Finder(gameObject());
    SkipAllBtn = uIBehavior->FindButton("SkipAllBtn");
}

void UIEquipMergeResultForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    mergedEquips.clear();
    mergedEquipsQueue.clear();
    if (auto* param = static_cast<UIEquipMergeResultParam*>(userData)) mergedEquips = param->Equipments;
    // Counts the items waiting behind the one on screen: three items give 2, then 1, then 0. An
    // empty or absent list gives -1, which hides the counter and the skip button and lets the
    // first tap leave the form.
    remainingNum = static_cast<int>(mergedEquips.size()) - 1;
    mergedEquipsQueue.assign(mergedEquips.begin(), mergedEquips.end());
    SetCounter();
    ShowNext();
    if (auto* skip = SkipAllBtn.get())
        skip->onClick.AddListener(this, &UIEquipMergeResultForm::OnSkillAllBtnClick);
    UKit::SetWord(uIBehavior->FindTextMeshProUGUI("SkipAllText"),
                  WordIDs::UIEquipMergeResultForm_SkipAllBtn_SkipAllText);
    UKit::SetWord(uIBehavior->FindTextMeshProUGUI("RemainingText"),
                  WordIDs::UIEquipMergeResultForm_ItemRemaining_RemaingText);
}

void UIEquipMergeResultForm::OnClose(bool isShutdown, void* userData) {
    // OnOpen adds the listener at each opening, so one left here would run again beside the new
    // one if this form is reopened.
    if (auto* skip = SkipAllBtn.get()) skip->onClick.RemoveAllListeners();
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIEquipMergeResultForm::SetCounter() {
    const bool more = remainingNum > 0;
    UKit::SetActive(uIBehavior->FindGameObject("ItemRemaining"), more);
    UKit::SetActive(uIBehavior->FindGameObject("SkipAllBtn"), more);
    if (more) UKit::SetText(uIBehavior->FindTextMeshProUGUI("NumText"), std::to_string(remainingNum));
}

void UIEquipMergeResultForm::ShowNext() {
    if (mergedEquipsQueue.empty()) return;
    auto item = mergedEquipsQueue.front();
    mergedEquipsQueue.pop_front();
    Kit::ShowItem(uIBehavior->FindTransForm("EquipCell"), *item, "EquipBg", "IconParent/EquipIcon",
                  "EquipLevelText");
    Data::DataEquip* equip = Kit::Equip();
    auto row = equip ? equip->GetEquipData(item->id) : nullptr;
    UKit::SetText(uIBehavior->FindTextMeshProUGUI("RewardTitle"), row ? row->Name() : "");
}

void UIEquipMergeResultForm::OnPointerClick(plat::PointerEventData& e) {
    plat::GameObject* hit = e.pointerCurrentRaycast.get();
    // A tap on the skip button or one of its children is left to the button's own listener;
    // handled here too, it would also advance the queue.
    if (hit && SkipAllBtn && hit->transform()->IsChildOf(SkipAllBtn->transform())) return;
    if (remainingNum > 0) {
        // Lowered before SetCounter, which draws the number of items left after the one ShowNext
        // is about to take.
        --remainingNum;
        SetCounter();
        ShowNext();
        return;
    }
    BackToMerge();
}

void UIEquipMergeResultForm::OnSkillAllBtnClick() {
    BackToMerge();
}

void UIEquipMergeResultForm::BackToMerge() {
    Kit::OpenForm(static_cast<int>(EnumUIForm::UIEquipMergeForm));
    Close();
}

}  // namespace Varnel
