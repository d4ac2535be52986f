/*
 * Shows one entry of the player's slot list as a card, a free place or a priced lock, and sells
 * the lock for gems. ConfigureCell must run first: it finds the widgets, picks the view from the
 * slot's state and subscribes to the events. After that, a card upgrade rewrites the level text
 * and a gem change recolours the price. An unlock changes the slot list itself and announces it by
 * an event.
 */
#include "GameMain/Scripts/UI/UICardSkill/UIActiveCardSkillCell.h"

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerGemsShortageEventArgs.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillCellEventArgs.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIActiveCardSkillCell);

using namespace Data;
using UKit = UpgradeScreenKit;

// The price follows the current length of the slot list, not this cell's own index, so it changes
// as soon as an entry is appended.
long long UIActiveCardSkillCell::Price() const {
    return dataPlayer ? CardSkillKit::SlotPrice(static_cast<int>(dataPlayer->userData->cardSkillSlots.size()))
                      : 0;
}

void UIActiveCardSkillCell::ConfigureCell(int slot) {
    uIBehavior = UKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    dataPlayer = CardSkillKit::Player();
    // All three views are hidden first, so a reused cell does not keep its former look and an
    // index out of range leaves it blank.
    for (const char* name : {"content", "addImage", "lockBg"})
        UKit::SetActive(b->FindGameObject(name), false);
    slotId = slot;
    if (!dataPlayer || slot < 0 || slot >= static_cast<int>(dataPlayer->userData->cardSkillSlots.size()))
        return;
    const auto& state = dataPlayer->userData->cardSkillSlots[slot];
    if (state.skillSlotState == SkillSlotState::Equipped) {
        UKit::SetActive(b->FindGameObject("content"), true);
        DataCard* cards = CardSkillKit::Cards();
        cardSkillData = cards ? cards->GetCardData(static_cast<int>(state.equippedSkill)) : nullptr;
        if (cardSkillData) {
            CardSkillKit::ShowCard(b, *cardSkillData, "bg", "textBg", "icon", "levelText");
        } else {
            plat::Console::LogError("skillId错误!!! {}", slot);
        }
        if (plat::Button* button = b->FindButton("cardSkillBtn")) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([] { UKit::PlaySound(EnumSound::Sound_UI_Tap); });
        }
    } else if (state.skillSlotState == SkillSlotState::Free) {
        UKit::SetActive(b->FindGameObject("addImage"), true);
    } else {
        UKit::SetActive(b->FindGameObject("lockBg"), true);
        UKit::SetText(b->FindTextMeshProUGUI("numText"), "X" + IntStringUtility::IntToString(Price()));
        // The price text has just changed its width, so the row is laid out now rather than on a
        // later layout pass.
        if (auto* group = b->FindRectTransForm("gemNum"))
            plat::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        SetPriceColor();
        if (plat::Button* button = b->FindButton("unlockBtn")) {
            // Configuring the cell again would otherwise stack a second listener, and one tap
            // would run the unlock twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, &UIActiveCardSkillCell::OnUnlockBtnClick);
        }
    }
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    // Old subscriptions are dropped before new ones are made, so a cell configured twice does not
    // handle an event twice.
    eventSubscriber->UnSubscribeAll();
    eventSubscriber->Subscribe(
        RefreshActiveCardSkillCellEventArgs::EventId,
        plat::EventHandler::Of(this, &UIActiveCardSkillCell::OnRefreshActiveCardSkillCell));
    eventSubscriber->Subscribe(PlayerDiamondChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIActiveCardSkillCell::OnPlayerDiamondChange));
}

void UIActiveCardSkillCell::SetPriceColor() {
    if (!dataPlayer || !uIBehavior) return;
    // A price equal to the gems counts as affordable, matching the test in OnUnlockBtnClick.
    UKit::SetPriceColor(uIBehavior->FindTextMeshProUGUI("numText"), Price() <= dataPlayer->userData->gem);
}

// The unlock takes its price.
void UIActiveCardSkillCell::OnUnlockBtnClick() {
    if (!dataPlayer) return;
    // Read before the list grows: with three entries the price is 100, but after the append below
    // it would be 200.
    const long long price = Price();
    auto& slots = dataPlayer->userData->cardSkillSlots;
    // Only a lock at the end of the list can be opened, so a further call once the last entry is
    // free does nothing.
    if (slots.empty() || slots.back().skillSlotState != SkillSlotState::Lock) return;
    if (dataPlayer->userData->gem < price) {
        UKit::Fire(PlayerGemsShortageEventArgs::Create());
        return;
    }
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    dataPlayer->AddGem(-static_cast<int>(price), "CardSkill", "UnlockSkillSlot", true);
    // This must come before the append, because back() would then be the new lock.
    slots.back().skillSlotState = SkillSlotState::Free;
    // A new lock follows while the list has at most 16 entries, so it grows to 17 here; opening
    // the 17th adds no more.
    if (slots.size() <= 16) slots.emplace_back(SkillSlotState::Lock, EnumCard::None);
    UKit::Fire(RefreshActiveCardSkillEventArgs::Create());
    // The save comes after both the gems and the slot list have changed, so it covers the two
    // together.
    dataPlayer->SaveData();
}

void UIActiveCardSkillCell::OnRefreshActiveCardSkillCell(void*, plat::GameEventArgs& e) {
    auto& refresh = static_cast<RefreshActiveCardSkillCellEventArgs&>(e);
    if (!dataPlayer || !cardSkillData ||
        slotId >= static_cast<int>(dataPlayer->userData->cardSkillSlots.size()))
        return;
    // cardSkillData keeps the last card when the cell is configured again as free or locked, so
    // the slot's own state is checked too.
    if (dataPlayer->userData->cardSkillSlots[slotId].skillSlotState != SkillSlotState::Equipped) return;
    if (refresh.SkillId != cardSkillData->Id()) return;
    // The level is read from the collection again, so the upgrade must be stored before the event
    // is fired.
    UKit::SetText(uIBehavior->FindTextMeshProUGUI("levelText"),
                  CardSkillKit::LevelText(std::get<1>(CardSkillKit::Entry(cardSkillData->Id()))));
}

void UIActiveCardSkillCell::OnPlayerDiamondChange(void*, plat::GameEventArgs&) {
    if (!dataPlayer || slotId >= static_cast<int>(dataPlayer->userData->cardSkillSlots.size())) return;
    if (dataPlayer->userData->cardSkillSlots[slotId].skillSlotState == SkillSlotState::Lock) SetPriceColor();
}

// The subscriptions are made in ConfigureCell alone; enabling the cell again does not bring them
// back without that call.
void UIActiveCardSkillCell::OnDisable() {
    UKit::Release(eventSubscriber);
}

}  // namespace Varnel
