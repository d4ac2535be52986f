/*
 * Shows the hero's cards in the cells under "Cards" and lets the player select, unlock and equip
 * them. SetData pairs cells with card ids, attaches the listeners and selects a starting card;
 * from then on a toggle leads to SelectCard, which records the cell and id that OnUnlockBtnClick
 * buys. Ownership and the equipped card are kept in the player's profile, and the cells are
 * redrawn from it.
 */
#include "GameMain/Scripts/UI/UIHeroesSkill/UIPermaCardForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIPermaCardForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

void UIPermaCardForm::SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform,
                              int currentDisplayId) {
    heroSkill = heroSkillCell;
    tokenBar = tokenBarTransform;
    currentDisplayHeroId = currentDisplayId;
    plat::Transform* page = transform();
    tipText = Hero::ChildText(page, "Tip/TipText");
    Kit::SetWord(tipText.get(), WordIDs::UIHeroesSkillForm_permaCardPage_TipText);
    // Everything below dereferences the modules without further tests, so setup stops here when
    // one is missing.
    if (!FetchData()) return;
    permaCardDic.clear();
    permaCardCostDic = dataCharacter->GetPermaCardCostData(currentDisplayHeroId);
    permaCardUnlockLevel = Hero::ConfigInt(Constant::Config::HeroPermaCardsUnlockLevel);
    unlockBtn = ResetUnlockButton();

    auto hero = dataCharacter->GetCharacterData(currentDisplayHeroId);
    const std::vector<int> ids = hero ? Hero::ParseIds(hero->PermaCard()) : std::vector<int>{};
    plat::Transform* cards = page->Find("Cards");
    for (int i = 0; cards && i < cards->childCount(); ++i) {
        plat::Transform* cell = cards->GetChild(i);
        // A cell without a card of the hero's list, or whose card has no row, stays out of the page.
        const bool used = i < static_cast<int>(ids.size()) && dataCard->GetCardData(ids[i]);
        cell->gameObject()->SetActive(used);
        if (used) permaCardDic.emplace_back(cell, ids[i]);
    }
    Data::UserData& profile = *dataPlayer->userData;
    // Only a hero without a map gets one, with each priced card set to locked. An existing map is
    // left alone, since replacing it would wipe out the cards already bought.
    if (!profile.heroPermaCardUnlockDic.ContainsKey(currentDisplayHeroId)) {
        Data::Dic<int, bool> locked;
        for (const auto& [id, cost] : permaCardCostDic) locked.Set(id, false);
        profile.heroPermaCardUnlockDic.Set(currentDisplayHeroId, std::move(locked));
    }
    const int* equipped = profile.heroEquippedPermaCardDic.Find(currentDisplayHeroId);
    // Stays 0, the first shown card, when nothing is equipped or the equipped card has no cell
    // here. With cards 4, 9 and 12 and 9 equipped, it becomes 1.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < permaCardDic.size(); ++i) {
        if (equipped && permaCardDic[i].second == *equipped) {
            chosen = i;
            break;
        }
    }
    for (auto& [handle, id] : permaCardDic) {
        plat::Transform* cell = handle.get();
        RefreshCard(cell, id);
        if (plat::Toggle* toggle = Hero::ToggleOf(cell)) {
            // Removed before adding, so one switch selects once however often the page is set up.
            toggle->onValueChanged.RemoveAllListeners();
            plat::Handle<plat::Transform> cellHandle = cell;
            const int cardId = id;
            toggle->onValueChanged.AddListener([this, cellHandle, cardId](bool on) {
                // Switching off needs no work: SelectCard for the newly chosen cell restyles the
                // whole row, including the cell just left.
                if (on && cellHandle) SelectCard(cellHandle.get(), cardId);
            });
        }
    }
    if (plat::Button* b = unlockBtn.get()) b->onClick.AddListener(this, &UIPermaCardForm::OnUnlockBtnClick);
    // There is no card to select, and permaCardDic[chosen] below would read past the end of an
    // empty list.
    if (permaCardDic.empty()) {
        if (unlockBtn) Kit::SetActive(unlockBtn->gameObject(), false);
        return;
    }
    plat::Transform* cell = permaCardDic[chosen].first.get();
    // The listener is already attached, so a notifying change could run SelectCard once here and
    // again on the next line.
    if (plat::Toggle* toggle = Hero::ToggleOf(cell)) toggle->SetIsOnWithoutNotify(true);
    SelectCard(cell, permaCardDic[chosen].second);
}

// A hero without a map and a card without an entry both count as locked, so cards missing from the
// map need no special case.
bool UIPermaCardForm::IsUnlocked(int id) const {
    const auto* cards = dataPlayer->userData->heroPermaCardUnlockDic.Find(currentDisplayHeroId);
    const bool* unlocked = cards ? cards->Find(id) : nullptr;
    return unlocked && *unlocked;
}

// Draws the parts of a cell that come from the card's row, and leaves the lock marks to
// RefreshMaskState, which can then be run alone after a purchase.
void UIPermaCardForm::RefreshCard(plat::Transform* cell, int id) {
    auto card = dataCard->GetCardData(id);
    if (!cell || !card) return;
    Hero::ShowChildSprite(cell, "Bg/Icon", "Icons", card->Icon());
    Kit::SetText(Hero::ChildText(cell, "Bg/CardDesc/DescText"),
                 plat::NetFormat(card->Description(), card->EffectValue()));
    if (plat::Transform* stars = cell->Find("LevelStars")) {
        for (int i = 0; i < stars->childCount(); ++i)
            stars->GetChild(i)->gameObject()->SetActive(i < card->MaxLevel());
    }
    RefreshMaskState(cell, id);
    Hero::ShowChildSprite(cell, "Bg", "BattleForm", plat::NetFormat(CardQualityBgPath, card->Quality()));
}

void UIPermaCardForm::RefreshMaskState(plat::Transform* cell, int id) {
    if (plat::Transform* stars = cell ? cell->Find("LevelStars") : nullptr) {
        for (int i = 0; i < stars->childCount(); ++i) {
            auto* star = stars->GetChild(i)->gameObject()->GetComponent<plat::Image>();
            // The first star gets one sprite and the others a second one, whether or not the card
            // is unlocked.
            if (star)
                star->SetSprite(SpriteLoadManage::Sprite("BattleForm", i == 0 ? "ui_xzjn_9" : "ui_xzjn_10"));
        }
    }
    const bool locked = !IsUnlocked(id);
    Hero::SetChildActive(cell, "Bg/Mask", locked);
    Hero::SetChildActive(cell, "LockIcon", locked);
}

// Makes a card the current one and, if it is owned, equips it at once. A card without a row
// returns before anything changes, so the earlier selection stays whole.
void UIPermaCardForm::SelectCard(plat::Transform* cell, int id) {
    auto card = dataCard->GetCardData(id);
    if (!card) return;
    m_selectedCell = cell;
    m_selectedId = id;
    plat::Transform* page = transform();
    Kit::SetText(Hero::ChildText(page, "TalentName/NameText"), card->CardName());
    const int* cost = permaCardCostDic.Find(id);
    if (plat::Button* b = unlockBtn.get()) {
        Kit::SetText(Hero::ChildText(b->transform(), "PriceInfo/PriceText"),
                     cost ? std::to_string(*cost) : "-");
        // The button is offered only for a locked card, which is what keeps an owned one from
        // being paid for again.
        Kit::SetActive(b->gameObject(), !IsUnlocked(id));
    }
    RefreshMaskState(cell, id);
    // A locked card can be looked at without consequence: the equipped card and the host's icon
    // change only for an owned one. SetData also comes through here, so an owned starting card is
    // equipped as soon as the page is set up.
    if (IsUnlocked(id)) {
        Hero::ShowChildSprite(heroSkill.get(), "LockedBg/SkillIcon", "Icons", card->Icon());
        dataPlayer->userData->heroEquippedPermaCardDic.Set(currentDisplayHeroId, id);
    }
    plat::Transform* cards = page->Find("Cards");
    // Walks the whole row instead of just the old and new cells, so the previous selection need
    // not be remembered: the chosen cell grows to 1.1 and the others return to 1.
    for (int i = 0; cards && i < cards->childCount(); ++i) {
        plat::Transform* other = cards->GetChild(i);
        const bool selected = other == cell;
        Hero::SetChildActive(other, "Bridge", selected);
        const float s = selected ? 1.1f : 1.0f;
        plat::DOScale(other, {s, s, s}, 0.2f)->SetEase(plat::Ease::OutBack);
    }
}

// Buys the selected card and equips it in the same click. The level is tested before the balance,
// so a hero below the level gets the notice whatever the balance.
void UIPermaCardForm::OnUnlockBtnClick() {
    const int id = m_selectedId;
    const int* costEntry = permaCardCostDic.Find(id);
    // A card without a price shows "-" on the button, and a click on it ends here.
    if (!dataPlayer || !costEntry) return;
    Data::UserData& profile = *dataPlayer->userData;
    if (Hero::HeroLevel(profile, currentDisplayHeroId) < permaCardUnlockLevel) {
        Hero::ShowLockedNotice(permaCardUnlockLevel);
        return;
    }
    const int cost = *costEntry;
    // An exact balance is enough: 50 tokens buy a card priced 50, while 49 end the click without a
    // message.
    if (profile.heroTokenNum < cost) return;
    // A card added to the data after the hero's map was made gets its entry here.
    profile.heroPermaCardUnlockDic[currentDisplayHeroId].Set(id, true);
    plat::Transform* cell = m_selectedCell.get();
    // Reads the flag just set, so it has to come after it; run earlier, it would draw the mask and
    // lock again.
    RefreshMaskState(cell, id);
    if (auto card = dataCard->GetCardData(id)) {
        if (plat::Button* b = unlockBtn.get()) Kit::SetActive(b->gameObject(), false);
        Hero::ShowChildSprite(heroSkill.get(), "LockedBg/SkillIcon", "Icons", card->Icon());
        // Matches what SelectCard does for an owned card, so the player need not select the card a
        // second time to equip it.
        profile.heroEquippedPermaCardDic.Set(currentDisplayHeroId, id);
    }
    dataPlayer->AddHeroToken(-cost, "Skill", "UnlockPermaCard", true);
    // Comes after the payment, so the bar shows the balance that is left.
    Hero::ShowTokens(tokenBar.get(), profile.heroTokenNum);
}

void UIPermaCardForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    // The listeners capture this page, so they are detached on closing. The loop needs the stored
    // cells, which is why the list is emptied only afterwards.
    for (auto& [cell, id] : permaCardDic)
        if (plat::Toggle* toggle = Hero::ToggleOf(cell.get())) toggle->onValueChanged.RemoveAllListeners();
    permaCardDic.clear();
}

}  // namespace Varnel
