/*
 * Shows one card skill in detail and lets the player equip, remove or upgrade it. OnOpen takes the
 * card id and lock flag, wires the buttons to fit the card's state and ends in RefreshUI, which
 * derives the text, popup height and upgrade button from the stored entry. The actions change the
 * player data first and then fire events, so that other cells read the new values. Equipping or
 * removing closes the form, while an upgrade keeps it open and refreshes it.
 */
#include "GameMain/Scripts/UI/UICardSkill/UICardSkillDetailPopupForm.h"

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillCellEventArgs.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillEventArgs.h"
#include "GameMain/Scripts/Event/RefreshCardCellEventArgs.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UICardSkill/UIInventoryCardSkillCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UICardSkillDetailPopupForm);

using namespace Data;
using UKit = UpgradeScreenKit;

void UICardSkillDetailPopupForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    cardSkillCell = b->Find<UIInventoryCardSkillCell>("UIInventoryCardSkillCell");
    popupBg = b->FindRectTransForm("popupBg");
    upgradeBtn = b->FindButton("upgradeBtn");
    equipBtn = b->FindButton("equipBtn");
    removeBtn = b->FindButton("removeBtn");
    closeBtn = b->FindButton("closeBtn");
    fullTipsBg = b->FindTransForm("fullTipsBg");
    startPoint = b->FindTransForm("startPoint");
    endPoint = b->FindTransForm("endPoint");
}

// Puts the value, shown in green, in place of each "(v)" mark and of "{0}". With the value 25,
// "Deal (v) damage" reads "Deal 25 damage" with the number coloured.
std::string UICardSkillDetailPopupForm::Describe(const std::string& description, float value) {
    // The format "0" shows a whole number, so 12.6 appears as 13.
    const std::string shown =
        plat::NetFormat("<color=#32ff00>{0}</color>", plat::DotNetFormat::Format(value, "0"));
    std::string text = description;
    // The search goes on behind the inserted text, so a replacement is never scanned again; 3 is
    // the length of "(v)".
    for (std::size_t at = text.find("(v)"); at != std::string::npos; at = text.find("(v)", at + shown.size()))
        text.replace(at, 3, shown);
    // The catalogue's card texts carry the value as {0}, as the battle's card pick shows them.
    if (text.find("{0}") != std::string::npos) text = plat::NetFormat(text, shown);
    return text;
}

// The limits themselves fall into the taller step: 54 gives 716, 55 gives 750, 89 still gives 750
// and 90 gives 845. The length is counted in bytes, so a text with multi-byte characters reaches a
// step with fewer characters.
float UICardSkillDetailPopupForm::PopupHeight(std::size_t length) {
    return length < 55 ? 716.0f : length < 90 ? 750.0f : 845.0f;
}

void UICardSkillDetailPopupForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* open = static_cast<OpenData*>(userData);
    // Without open data the form shows card 0 as locked, which leaves equip, remove and upgrade
    // without effect.
    cardSkillId = open ? open->first : 0;
    islock = open ? open->second : true;
    dataPlayer = CardSkillKit::Player();
    dataCard = CardSkillKit::Cards();
    cardSkill = dataCard ? dataCard->GetCardData(cardSkillId) : nullptr;
    UIInventoryCardSkillCell* cell = cardSkillCell.get();
    if (cell) cell->ConfigureCell(cardSkillId, false);
    auto* cellRect = cell ? dynamic_cast<plat::RectTransform*>(cell->transform()) : nullptr;
    UKit::SetText(uIBehavior->FindTextMeshProUGUI("titleText"), cardSkill ? cardSkill->CardName() : "");
    // The listeners are added anew below on each opening, so old ones must go first or a tap would
    // act more than once.
    for (plat::Button* b : {equipBtn.get(), removeBtn.get(), upgradeBtn.get(), closeBtn.get()}) {
        if (b) b->onClick.RemoveAllListeners();
    }
    // A locked card keeps a disabled equip button in view and gets no equip, remove or upgrade
    // handler; the close button is wired for both cases further down.
    if (islock || !dataPlayer) {
        UKit::SetActive(equipBtn ? equipBtn->gameObject() : nullptr, true);
        if (equipBtn) equipBtn->SetInteractable(false);
        UKit::SetActive(removeBtn ? removeBtn->gameObject() : nullptr, false);
        if (cellRect) cellRect->SetAnchoredPosition({0, -345});
    } else {
        const bool inSlot = dataPlayer->CheckCardSkillEquipped(static_cast<EnumCard>(cardSkillId));
        // Full when every usable slot holds a card.
        const bool full = dataPlayer->EquippedCardSkillNum() >= CardSkillKit::SlotCapacity();
        UKit::SetActive(removeBtn ? removeBtn->gameObject() : nullptr, inSlot);
        UKit::SetActive(equipBtn ? equipBtn->gameObject() : nullptr, !inSlot);
        if (inSlot && removeBtn) {
            removeBtn->SetInteractable(true);
            removeBtn->onClick.AddListener(this, &UICardSkillDetailPopupForm::OnEquipOrRemove);
        } else if (equipBtn) {
            equipBtn->SetInteractable(true);
            // With full slots the button stays clickable, but a tap explains the problem with a
            // tip instead of equipping.
            if (full) {
                equipBtn->onClick.AddListener(this, &UICardSkillDetailPopupForm::OnSlotsFull);
            } else {
                equipBtn->onClick.AddListener(this, &UICardSkillDetailPopupForm::OnEquipOrRemove);
            }
        }
        if (cellRect) cellRect->SetAnchoredPosition({0, -291});
        // A card without a record and a card recorded as false both count as not yet looked at.
        const bool* seen = dataPlayer->userData->hasLookedCardDetail.Find(cardSkillId);
        if (!seen || !*seen) {
            // Marked before the event goes out, so a cell that refreshes on it already finds the
            // card as seen. Later openings fire nothing.
            dataPlayer->userData->hasLookedCardDetail.Set(cardSkillId, true);
            UKit::Fire(RefreshCardCellEventArgs::Create(cardSkillId));
        }
        if (upgradeBtn) upgradeBtn->onClick.AddListener(this, &UICardSkillDetailPopupForm::OnUpgrade);
    }
    if (closeBtn) closeBtn->onClick.AddListener(this, &UICardSkillDetailPopupForm::OnCloseBtnClick);
    // This comes last because it relies on the card, the lock flag and the modules set above.
    RefreshUI();
}

void UICardSkillDetailPopupForm::OnClose(bool isShutdown, void* userData) {
    for (plat::Button* b : {equipBtn.get(), removeBtn.get(), upgradeBtn.get(), closeBtn.get()}) {
        if (b) b->onClick.RemoveAllListeners();
    }
    // OnSlotsFull gives the tip's tween no owner, so it is stopped through its target.
    if (plat::Transform* tip = fullTipsBg.get()) plat::Tween::KillTarget(tip);
    UGuiFormEx::OnClose(isShutdown, userData);
}

// Called on opening and after an upgrade; it reads the card's entry again each time, so the data
// must be changed before the call.
void UICardSkillDetailPopupForm::RefreshUI() {
    cardSkill = dataCard ? dataCard->GetCardData(cardSkillId) : nullptr;
    if (UIInventoryCardSkillCell* cell = cardSkillCell.get(); cell && !islock) cell->RefreshUI();
    if (!cardSkill) return;
    auto [locked, level, num] = CardSkillKit::Entry(cardSkillId);
    // dataCard needs no check of its own here, because cardSkill can only have come from it. The
    // result is null when there is no data for the next level.
    auto next = dataCard->GetCardLevelData(level + 1);
    // An upgrade needs a level below the card's maximum, data for the next level and enough
    // copies. If the next level takes 10 copies, 10 are enough and 9 are not.
    const bool canLevelUp = level < cardSkill->MaxLevel() && next && num >= next->CardNum();
    // The card's value at its level fills "(v)".
    const std::string text =
        Describe(cardSkill->Description(), dataCard->GetCardEffectValue(cardSkillId, level));
    UKit::SetText(uIBehavior->FindTextMeshProUGUI("skillDesc"), text);
    // The height goes by the raw description, so the colour tags added by Describe do not count
    // towards it; the width stays as it is.
    if (plat::RectTransform* bg = popupBg.get())
        bg->SetSizeDelta({bg->sizeDelta().x, PopupHeight(cardSkill->Description().size())});
    if (plat::Button* b = upgradeBtn.get()) b->SetInteractable(canLevelUp && !islock);
    // The buttons' labels and the slots-full tip take the current language's font.
    plat::Transform* removeLabel = removeBtn ? removeBtn->transform()->Find("Text") : nullptr;
    for (plat::Text* label :
         {uIBehavior->FindTextMeshProUGUI("upgradeBtnText"), uIBehavior->FindTextMeshProUGUI("equipBtnText"),
          removeLabel ? removeLabel->gameObject()->GetComponent<plat::Text>() : nullptr,
          uIBehavior->FindTextMeshProUGUI("fullTipsText")}) {
        if (label) LocalizationText::UpdateLocalTextUI(label);
    }
}

void UICardSkillDetailPopupForm::OnEquipOrRemove() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!dataPlayer) return;
    const auto card = static_cast<EnumCard>(cardSkillId);
    // One handler serves both buttons: the card's present state decides, so an equipped card is
    // removed and another one is equipped.
    dataPlayer->CheckCardSkillEquipped(card) ? dataPlayer->RemoveCardSkill(card)
                                             : dataPlayer->EquipCardSkill(card);
    // Both events follow the change, so a listener that reads the player data sees the new slots.
    UKit::Fire(RefreshCardCellEventArgs::Create(cardSkillId));
    UKit::Fire(RefreshActiveCardSkillEventArgs::Create());
    Close();
}

void UICardSkillDetailPopupForm::OnSlotsFull() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    plat::Transform* tip = fullTipsBg.get();
    if (!tip || !startPoint || !endPoint || !equipBtn) return;
    tip->SetPosition(startPoint->position());
    tip->gameObject()->SetActive(true);
    // The button has no handler while the tip moves, so further taps during those 1.5 seconds do
    // not start the tip again. The end of the move puts the handler back.
    equipBtn->onClick.RemoveAllListeners();
    plat::Handle<UICardSkillDetailPopupForm> self = this;
    // The callback holds a handle instead of a bare pointer and checks it, as the form or its
    // widgets may be gone when the move ends.
    plat::DOMove(tip, endPoint->position(), 1.5f)->OnComplete([self] {
        UICardSkillDetailPopupForm* form = self.get();
        if (!form || !form->fullTipsBg || !form->equipBtn) return;
        form->fullTipsBg->gameObject()->SetActive(false);
        form->equipBtn->onClick.AddListener(form, &UICardSkillDetailPopupForm::OnSlotsFull);
    });
}

void UICardSkillDetailPopupForm::OnUpgrade() {
    if (!dataPlayer || !dataCard || !cardSkill) return;
    auto [locked, level, num] = CardSkillKit::Entry(cardSkillId);
    auto next = dataCard->GetCardLevelData(level + 1);
    // The conditions of RefreshUI are tested again on the current entry, so the upgrade does not
    // depend on the button's state.
    if (!next || num < next->CardNum() || level >= cardSkill->MaxLevel()) return;
    // The copies used are taken off and the rest carry over: level 3 with 12 copies, where the
    // next level takes 10, becomes level 4 with 2. The locked flag is written back unchanged.
    dataPlayer->userData->CollectedCardSkills.Set(cardSkillId, {locked, level + 1, num - next->CardNum()});
    // Run after the new entry is stored, so the text shows the new value and the button is judged
    // against the following level.
    RefreshUI();
    UKit::Fire(RefreshCardCellEventArgs::Create(cardSkillId));
    // The slot cell showing this card answers this event by reading its level from the collection
    // again.
    UKit::Fire(RefreshActiveCardSkillCellEventArgs::Create(cardSkillId));
}

void UICardSkillDetailPopupForm::OnCloseBtnClick() {
    Close();
}

}  // namespace Varnel
