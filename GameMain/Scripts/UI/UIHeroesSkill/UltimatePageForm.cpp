/*
 * Shows a hero's ultimate card and sells it once for hero tokens. InitData resolves the views,
 * looks up the card and draws the lock state, and InitPageData then sets the price and attaches
 * the button. Both depend on currentDisplayHeroId, which must be set beforehand. Ownership is a
 * profile entry from hero id to card id, read through IsLocked, so a purchase writes that entry
 * and redraws the marks from it.
 */
#include "GameMain/Scripts/UI/UIHeroesSkill/UltimatePageForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UltimatePageForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

void UltimatePageForm::SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform,
                               int currentDisplayId) {
    heroSkill = heroSkillCell;
    tokenBar = tokenBarTransform;
    // Set before InitData, which already looks up the hero's card and cost data by this id.
    currentDisplayHeroId = currentDisplayId;
    InitData();
    InitPageData();
}

void UltimatePageForm::InitData() {
    plat::Transform* page = transform();
    baseAttrTransforms = page->Find("BaseAttrs");
    ultimateCardTransform = page->Find("Card");
    // The views and the button are resolved before the data check, so InitPageData can still fill
    // in the button when FetchData returns false.
    unlockBtn = ResetUnlockButton();
    if (!FetchData()) return;
    selfAttrCostDic = dataCharacter->GetSelfAttrCostData(currentDisplayHeroId);
    ultimateCardUnlockLevel = Hero::ConfigInt(Constant::Config::HeroUltimateCardUnlockLevel);
    // The card stored is the card the page shows (the hero's UltimateCard column); 0 when it has no row.
    auto hero = dataCharacter->GetCharacterData(currentDisplayHeroId);
    ultimateCardId = hero && dataCard->GetCardData(hero->UltimateCard()) ? hero->UltimateCard() : 0;
    RefreshLockState();
    ShowCard();
}

void UltimatePageForm::InitPageData() {
    auto hero = dataCharacter ? dataCharacter->GetCharacterData(currentDisplayHeroId) : nullptr;
    // The price is kept for OnUnlockBtnClick, so the amount shown and the amount charged are the
    // same number.
    m_price = hero ? hero->UltimateCardCost() : 0;
    plat::Button* b = unlockBtn.get();
    if (!b) return;
    Kit::SetText(Hero::ChildText(b->transform(), "PriceInfo/PriceText"), std::to_string(m_price));
    // Setup runs again whenever the page is switched to; clearing first keeps a single handler, so
    // one tap runs it once.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(this, &UltimatePageForm::OnUnlockBtnClick);
}

// A hero is locked with no profile, no entry, or an entry of 0 or below. A stored card id such as
// 204 means the card is owned.
bool UltimatePageForm::IsLocked() const {
    const int* card =
        dataPlayer ? dataPlayer->userData->ultimateCardUnlockDic.Find(currentDisplayHeroId) : nullptr;
    return !card || *card <= 0;
}

void UltimatePageForm::RefreshLockState() {
    const bool locked = IsLocked();
    // The base attributes have no lock state of their own here: every child of BaseAttrs follows
    // the card. The button is shown only while the card is locked, so it disappears after the
    // purchase.
    if (plat::Transform* attrs = baseAttrTransforms.get()) {
        for (int i = 0; i < attrs->childCount(); ++i) {
            Hero::SetChildActive(attrs->GetChild(i), "Bg/Mask", locked);
            Hero::SetChildActive(attrs->GetChild(i), "LockedIcon", locked);
        }
    }
    Hero::SetChildActive(ultimateCardTransform.get(), "Bg/Mask", locked);
    Hero::SetChildActive(ultimateCardTransform.get(), "LockedIcon", locked);
    if (unlockBtn) Kit::SetActive(unlockBtn->gameObject(), locked);
}

void UltimatePageForm::ShowCard() {
    auto hero = dataCharacter->GetCharacterData(currentDisplayHeroId);
    auto card = hero ? dataCard->GetCardData(hero->UltimateCard()) : nullptr;
    plat::Transform* view = ultimateCardTransform.get();
    plat::Transform* page = transform();
    if (!card) {
        plat::Log::Error("Hero {} has no ultimate card row.", currentDisplayHeroId);
        return;
    }
    Hero::ShowChildSprite(view, "Bg/Icon", "Icons", card->Icon());
    const std::string desc = card->Description();
    // Only a description containing a brace is formatted: "Deals {0} damage" with an effect value
    // of 30 becomes "Deals 30 damage". Other texts are shown unchanged.
    Kit::SetText(Hero::ChildText(view, "Bg/CardDescText"),
                 desc.find('{') != std::string::npos ? plat::NetFormat(desc, card->EffectValue()) : desc);
    Kit::SetText(Hero::ChildText(page, "CardName/NameText"), card->CardName());
    Kit::SetText(
        Hero::ChildText(page, "TipText"),
        plat::NetFormat(Kit::Word(WordIDs::UIHeroesSkillForm_UltimatePage_TipText), card->CardName()));
}

void UltimatePageForm::OnUnlockBtnClick() {
    // The lock test keeps an owned card from being charged a second time.
    if (!dataPlayer || !IsLocked()) return;
    Data::UserData& profile = *dataPlayer->userData;
    if (Hero::HeroLevel(profile, currentDisplayHeroId) < ultimateCardUnlockLevel) {
        plat::Console::Log("not ready");
        Hero::ShowLockedNotice(ultimateCardUnlockLevel);
        return;
    }
    // Without a card to store the unlock would take the tokens and stay locked.
    if (ultimateCardId <= 0) {
        plat::Log::Error("Hero {} has no ultimate card: nothing is bought.", currentDisplayHeroId);
        return;
    }
    // An exact balance is enough: 100 tokens buy a card priced 100 and leave 0.
    if (profile.heroTokenNum < m_price) return;
    // The card id is stored before the charge, so the profile already holds the card when
    // AddHeroToken runs. RefreshLockState reads the same entry and therefore has to come after
    // this line.
    profile.ultimateCardUnlockDic.Set(currentDisplayHeroId, ultimateCardId);
    dataPlayer->AddHeroToken(-m_price, "Skill", "UnlockUltimateCard", true);
    Hero::ShowTokens(tokenBar.get(), profile.heroTokenNum);
    RefreshLockState();
    if (auto card = dataCard->GetCardData(ultimateCardId))
        Hero::ShowChildSprite(heroSkill.get(), "LockedBg/SkillIcon", "Icons", card->Icon());
    plat::Console::Log("Unlock ultimate card");
}

void UltimatePageForm::OnSelfAttrUnlockClick(plat::Button*, int unlockPrice) {
    if (!dataPlayer) return;
    if (dataPlayer->userData->playerLevel < ultimateCardUnlockLevel) {
        Hero::ShowLockedNotice(ultimateCardUnlockLevel);
        return;
    }
    plat::Log::Warning("Self attributes have no record in the profile: {} tokens are not spent.",
                       unlockPrice);
}

}  // namespace Varnel
