/*
 * Runs the card-skill page: a scrollable row of equip slots above a grid of collected cards, both
 * built from template cells. Opening the form attaches the button listeners, fills the row and the
 * grid, and subscribes to the events that refresh or close the page. The row is rebuilt when the
 * active cards change and the grid when a form opens. Each rebuild throws the old cells away and
 * reads the player's data afresh, so the cells hold no state that must outlive them. A separate
 * static weighted draw picks card ids without touching the form.
 */
#include "GameMain/Scripts/UI/UICardSkill/UICardSkillForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/RefreshActiveCardSkillEventArgs.h"
#include "GameMain/Scripts/Event/UIFormOpenedEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UICardSkill/UIActiveCardSkillCell.h"
#include "GameMain/Scripts/UI/UICardSkill/UIInventoryCardSkillCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UICardSkillForm);

using namespace Data;
using UKit = UpgradeScreenKit;

// The two cell templates arrive through the visitor, while the other parts are looked up by name
// in OnInit. Without its template, BuildSlots or BuildCollection returns before it changes
// anything.
void UICardSkillForm::Fields(plat::FieldVisitor& v) {
    v.Ref("slotCell", slotCell);
    v.Ref("collectionCell", collectionCell);
    UGuiFormEx::Fields(v);
}

void UICardSkillForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = UKit::Finder(gameObject());
    adaptTrans = b->FindTransForm("adapt");
    oneBtn = b->FindButton("oneBtn");
    tenBtn = b->FindButton("tenBtn");
    acitveNumText = b->FindTextMeshProUGUI("activeNumText");
    leftBtn = b->FindButton("leftBtn");
    rightBtn = b->FindButton("rightBtn");
    closeBtn = b->FindButton("CloseBtn");
    activeCards = b->FindScrollRect("activeCards");
    ownedCards = b->FindScrollRect("ownedCards");
    // The row's content is kept by itself because the left and right buttons move it and SlotRow
    // hands it out as the parent of the slot cells.
    if (plat::ScrollRect* row = activeCards.get()) content = row->content;
    if (plat::GameObject* cell = slotCell.get()) {
        // The template's width is the unit for the scroll steps of both arrow buttons. It stays 0
        // if the template is missing or has no RectTransform.
        if (auto* rect = dynamic_cast<plat::RectTransform*>(cell->transform()))
            activeCardSkillCellWidth = rect->rect().width;
    }
}

void UICardSkillForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    ShortScreenFit::Fit(adaptTrans.get());
    if (auto* b = oneBtn.get()) b->onClick.AddListener(this, &UICardSkillForm::OnOneBtnClick);
    if (auto* b = tenBtn.get()) b->onClick.AddListener(this, &UICardSkillForm::OnTenBtnClick);
    if (auto* b = leftBtn.get()) b->onClick.AddListener(this, &UICardSkillForm::OnLeftBtnClick);
    if (auto* b = rightBtn.get()) b->onClick.AddListener(this, &UICardSkillForm::OnRightBtnClick);
    if (auto* b = closeBtn.get()) b->onClick.AddListener(this, &UICardSkillForm::OnCloseBtnClick);
    BuildSlots();
    BuildCollection();
    Subscribe(RefreshActiveCardSkillEventArgs::EventId,
              plat::EventHandler::Of(this, &UICardSkillForm::OnRefreshActiveCardSkill));
    Subscribe(UIFormOpenedEventArgs::EventId, plat::EventHandler::Of(this, &UICardSkillForm::OnUIFormOpened));
    // The page belongs to the hero tab: another tab (also the shop after a gem shortage) closes it.
    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UICardSkillForm::OnMainFormToggle));
    DataPlayer* player = CardSkillKit::Player();
    // A missing entry counts as unclaimed, just like a stored false. The reward form is therefore
    // offered on each opening until its claim sets the flag to true.
    const bool* claimed =
        player ? player->userData->unlockRewardInfo.Find(EnumFunction::Card_Unlock) : nullptr;
    plat::UIModule* ui = GameEntry::UI();
    if (player && ui && !(claimed && *claimed))
        UIExtension::OpenUIForm(*ui, EnumUIForm::UIUnlockCardSkillRewardForm);
}

// Undoes OnOpen: listeners are added on each opening, so leaving them would make one tap run its
// handler several times after a reopen. The cells go too, as the next opening builds new ones.
void UICardSkillForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    for (auto* b : {oneBtn.get(), tenBtn.get(), leftBtn.get(), rightBtn.get(), closeBtn.get()}) {
        if (b) b->onClick.RemoveAllListeners();
    }
    DestroyChildren(SlotRow());
    DestroyChildren(Collection());
}

plat::Transform* UICardSkillForm::SlotRow() const {
    return content.get();
}

plat::Transform* UICardSkillForm::Collection() const {
    plat::ScrollRect* owned = ownedCards.get();
    return owned ? owned->content.get() : nullptr;
}

void UICardSkillForm::DestroyChildren(plat::Transform* parent) {
    if (!parent) return;
    // Runs from the last child to the first because detaching a child shortens the list, and a
    // forward loop would skip every second one.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        plat::GameObject* child = parent->GetChild(i)->gameObject();
        // Deactivating comes first so that a cell can let go of what it holds, as
        // UIInventoryCardSkillCell does with its event subscriber in OnDisable. Detaching then
        // takes the cell out of the parent at once, so the new cells are not laid out beside old
        // ones, however late the destruction happens.
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        plat::Object::Destroy(child);
    }
}

void UICardSkillForm::BuildSlots() {
    plat::Transform* row = SlotRow();
    DataPlayer* player = CardSkillKit::Player();
    // The checks come before the old cells are destroyed, so a missing player or template leaves
    // the row as it was.
    if (!row || !player || !slotCell.get()) return;
    DestroyChildren(row);
    // There is one cell for each entry in the player's slot list, and the cell receives the index
    // of its entry. The counter below takes its second number from SlotCapacity, not from this
    // size.
    const int slots = static_cast<int>(player->userData->cardSkillSlots.size());
    for (int i = 0; i < slots; ++i) {
        plat::GameObject* cell = plat::GameObject::Instantiate(slotCell.get(), row);
        cell->SetActive(true);
        if (auto* c = cell->GetComponent<UIActiveCardSkillCell>()) c->ConfigureCell(i);
    }
    UKit::SetText(acitveNumText.get(),
                  plat::NetFormat("{0}/{1}", player->EquippedCardSkillNum(), CardSkillKit::SlotCapacity()));
}

void UICardSkillForm::BuildCollection() {
    plat::Transform* grid = Collection();
    DataPlayer* player = CardSkillKit::Player();
    if (!grid || !player || !collectionCell.get()) return;
    DestroyChildren(grid);
    // The cells appear in the iteration order of the player's collection. Passing true makes them
    // answer taps; whether a card shows as locked is decided inside ConfigureCell.
    for (const auto& [cardId, entry] : player->userData->CollectedCardSkills) {
        plat::GameObject* cell = plat::GameObject::Instantiate(collectionCell.get(), grid);
        cell->SetActive(true);
        if (auto* c = cell->GetComponent<UIInventoryCardSkillCell>()) c->ConfigureCell(cardId, true);
    }
}

// Only the slot row and its counter are rebuilt. The equipped marks in the grid belong to the
// inventory cells, which redraw on RefreshCardCellEventArgs.
void UICardSkillForm::OnRefreshActiveCardSkill(void*, plat::GameEventArgs&) {
    BuildSlots();
}

// Does not look at which form opened: any such event rebuilds the whole grid.
void UICardSkillForm::OnUIFormOpened(void*, plat::GameEventArgs&) {
    BuildCollection();
}

void UICardSkillForm::OnMainFormToggle(void*, plat::GameEventArgs& e) {
    // The cast relies on this handler being subscribed under MainFormTogglesEventArgs::EventId
    // alone; another event id would need its own handler.
    if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Heroes) Close();
}

void UICardSkillForm::OnCloseBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    Close();
}

void UICardSkillForm::OnLeftBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    plat::RectTransform* c = content.get();
    if (!c) return;
    const float x = c->anchoredPosition().x;
    const float cell = activeCardSkillCellWidth;
    // The content's x is 0 at the left end and falls below 0 as the row scrolls. A press moves it
    // three cells back, or straight to 0 when the start is near. With cells 130 wide the limit is
    // 910: at x = -520, 1040 is above it and x becomes -130; at x = -390, 910 is not above it and
    // x becomes 0.
    c->SetAnchoredPosition({520.0f - x > 7 * cell ? x + 3 * cell : 0.0f, c->anchoredPosition().y});
}

void UICardSkillForm::OnRightBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    plat::RectTransform* c = content.get();
    if (!c) return;
    const float x = c->anchoredPosition().x;
    const float width = c->rect().width;
    const float cell = activeCardSkillCellWidth;
    // Moves three cells on while more than seven cells' width remains, then aligns the row's right
    // end to 520. With cells 130 wide and a row of 1560, presses take x from 0 to -390, then -780;
    // there 780 is not above 910, so x becomes 520 - 1560 = -1040. Further presses keep it there.
    // In this last case a row no wider than 540 is not moved.
    if (width + x > 7 * cell) {
        c->SetAnchoredPosition({x - 3 * cell, c->anchoredPosition().y});
    } else if (width > 540.0f) {
        c->SetAnchoredPosition({520.0f - width, c->anchoredPosition().y});
    }
}

// Neither button draws cards: the one-draw button only takes the card-skill tutorial step off the finger.
void UICardSkillForm::OnOneBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
    DataPlayer* player = CardSkillKit::Player();
    if (player && player->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock)) {
        // The step is marked as done before the event goes out, so a listener that checks the
        // guide again finds it finished.
        player->userData->GuideInfo.Set(GuideStep::CardSkillUnlock, true);
        UKit::Fire(HideGuidePrintFingerEventArgs::Create());
    }
}

void UICardSkillForm::OnTenBtnClick() {
    UKit::PlaySound(EnumSound::Sound_UI_Tap);
}

// Every card has rarity Rare, so the other groups are empty; a draw never falls into an empty group.
std::vector<int> UICardSkillForm::CardSkillGacha(int num) {
    std::vector<int> result;
    DataCard* cards = CardSkillKit::Cards();
    if (!cards || num <= 0) return result;
    const std::pair<Quality, int> weights[] = {
        {Quality::Common, 80}, {Quality::Rare, 15}, {Quality::Epic, 5}};
    std::vector<std::pair<std::vector<int>, int>> groups;
    for (auto [quality, weight] : weights) {
        std::vector<int> ids;
        for (const auto& [id, card] : cards->GetAllCardData()) {
            if (static_cast<Quality>(card->Rarity()) == quality) ids.push_back(id);
        }
        // Leaving out an empty group also leaves out its weight, so the remaining weights share
        // the whole range. With only Common and Epic filled, the total is 85 and Epic's chance is
        // 5 in 85.
        if (!ids.empty()) groups.emplace_back(std::move(ids), weight);
    }
    int total = 0;
    for (const auto& g : groups) total += g.second;
    // Reached when no card has one of the three listed qualities. Returning here keeps the draw
    // from running on an empty range.
    if (total <= 0) {
        plat::Console::LogError("CardSkillGacha: no card to draw");
        return result;
    }
    for (int i = 0; i < num; ++i) {
        // The upper bound has to be exclusive, here and for the index below: r must stay under
        // total to land in a group, and an index equal to the size would be out of range.
        int r = RandomUtility::RandomInt(0, total);
        for (const auto& [ids, weight] : groups) {
            // Walks the groups, taking each weight off r until r fits. With all three groups
            // filled, r = 90 is not below 80, becomes 10, and 10 is below 15, so Rare is drawn.
            // Within the group each id is equally likely, and nothing is removed, so one result
            // can hold the same id more than once.
            if (r < weight) {
                result.push_back(ids[RandomUtility::RandomInt(0, static_cast<int>(ids.size()))]);
                break;
            }
            r -= weight;
        }
    }
    return result;
}

}  // namespace Varnel
