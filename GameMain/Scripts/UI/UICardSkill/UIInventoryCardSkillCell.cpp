/*
 * Shows one card of the collection in either a locked or an unlocked look and keeps it current.
 * ConfigureCell ties the cell to a card, chooses the look, wires at most one of two buttons and
 * subscribes to card refresh events. Later events with the same card id lead to RefreshUI, which
 * reads the card's level and copies again. Disabling the cell releases its subscriber, so it needs
 * ConfigureCell again before it can follow events.
 */
#include "GameMain/Scripts/UI/UICardSkill/UIInventoryCardSkillCell.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/RefreshCardCellEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIInventoryCardSkillCell);

using namespace Data;
using UKit = UpgradeScreenKit;

// Can be called again on the same cell for another card: sprites, buttons and subscription are all
// set anew, with nothing added on top of the earlier setup.
void UIInventoryCardSkillCell::ConfigureCell(int cardId, bool btnOnClick) {
    uIBehavior = UKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    dataPlayer = CardSkillKit::Player();
    dataCard = CardSkillKit::Cards();
    cardSkillId = cardId;
    cardSkillData = dataCard ? dataCard->GetCardData(cardId) : nullptr;
    if (cardSkillData) {
        // No level text name is passed because RefreshUI writes that text itself, and only an
        // unlocked card needs it.
        CardSkillKit::ShowCard(b, *cardSkillData, "contentBg", "textBg", "showIcon", nullptr);
        if (plat::Image* lockIcon = b->FindImage("lockIcon"))
            lockIcon->SetSprite(CardSkillKit::Icon(*cardSkillData));
    }
    islock = std::get<0>(CardSkillKit::Entry(cardId));
    plat::Button* lockBtn = b->FindButton("lockBtn");
    plat::Button* cardBtn = b->FindButton("cardSkillBtn");
    // Both buttons are stripped and disabled first, so a reused cell keeps no old listener. With
    // btnOnClick false they stay that way, and the cell is for display only.
    for (plat::Button* button : {lockBtn, cardBtn}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->SetInteractable(false);
    }
    UKit::SetActive(b->FindGameObject("lockBtn"), islock);
    UKit::SetActive(b->FindGameObject("content"), !islock);
    // A locked card only answers with the tap sound; an unlocked one opens its detail.
    if (btnOnClick && islock && lockBtn) {
        lockBtn->SetInteractable(true);
        lockBtn->onClick.AddListener(this, &UIInventoryCardSkillCell::OnLockBtnClick);
    } else if (btnOnClick && !islock && cardBtn) {
        cardBtn->SetInteractable(true);
        cardBtn->onClick.AddListener(this, &UIInventoryCardSkillCell::OpenDetail);
    }
    if (!islock) RefreshUI();
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    // Clearing first keeps repeated calls from stacking handlers, which would redraw the cell
    // several times for one event.
    eventSubscriber->UnSubscribeAll();
    eventSubscriber->Subscribe(RefreshCardCellEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIInventoryCardSkillCell::OnRefreshCardCell));
}

void UIInventoryCardSkillCell::RefreshUI() {
    UIBehavior* b = uIBehavior.get();
    if (!b || !cardSkillData || !dataPlayer) return;
    // The locked flag is read here but not applied: switching between the locked and unlocked
    // looks takes a new ConfigureCell call.
    auto [locked, level, num] = CardSkillKit::Entry(cardSkillId);
    UKit::SetText(b->FindTextMeshProUGUI("levelText"), CardSkillKit::LevelText(level));
    // The copies needed come from the row of the next level, not the current one. A missing row
    // gives 0, which leads to the same display as a card at its highest level.
    auto next = dataCard ? dataCard->GetCardLevelData(level + 1) : nullptr;
    const int need = next ? next->CardNum() : 0;
    plat::Slider* slider = b->FindSlider("cardCollectSlider");
    // The need > 0 test also guards the division. If the next level asks for 20 copies, 5 copies
    // give a slider value of 0.25, the text 5/20 and no arrow; at 20 copies the arrow appears. The
    // float casts matter, as whole-number division would give 0 until the target is reached.
    if (level < cardSkillData->MaxLevel() && need > 0) {
        if (slider) slider->SetValue(static_cast<float>(num) / static_cast<float>(need));
        UKit::SetText(b->FindTextMeshProUGUI("cardCollectText"), plat::NetFormat("{0}/{1}", num, need));
        UKit::SetActive(b->FindGameObject("upgradeArrow"), num >= need);
    } else {
        if (slider) slider->SetValue(0.0f);
        UKit::SetText(b->FindTextMeshProUGUI("cardCollectText"), Data::DataText::Dictionary("Cards.Max"));
        UKit::SetActive(b->FindGameObject("upgradeArrow"), false);
    }
    UKit::SetActive(b->FindGameObject("isEquiped"),
                    dataPlayer->CheckCardSkillEquipped(static_cast<EnumCard>(cardSkillId)));
    const bool* seen = dataPlayer->userData->hasLookedCardDetail.Find(cardSkillId);
    // A card with no entry counts as not yet looked at, so the new mark shows until a true value
    // is stored for its id.
    UKit::SetActive(b->FindGameObject("newBg"), !seen || !*seen);
}

void UIInventoryCardSkillCell::OnLockBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
}

void UIInventoryCardSkillCell::OpenDetail() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    // The lock state is the one ConfigureCell stored, so the popup is told what the cell is
    // showing.
    m_detailOpenData = {cardSkillId, islock};
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, EnumUIForm::UICardSkillDetailPopupForm, &m_detailOpenData);
}

void UIInventoryCardSkillCell::OnRefreshCardCell(void*, plat::GameEventArgs& e) {
    // Every configured cell receives the event, and the id test limits the redraw to the card that
    // changed.
    if (static_cast<RefreshCardCellEventArgs&>(e).CardId == cardSkillId) RefreshUI();
}

// Enabling the cell again does not restore the subscription, because only ConfigureCell
// subscribes.
void UIInventoryCardSkillCell::OnDisable() {
    UKit::Release(eventSubscriber);
}

}  // namespace Varnel
