#pragma once

#include "GameMain/Scripts/UI/UIHeroesSkill/HeroSkillPage.h"
#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Transform;
}  // namespace plat

namespace Varnel {

// The ultimate page: the hero's ultimate card, bought once with hero tokens from the configured hero
// level on; the card then joins the battle's card picks and the fighting hero gains 25 % base stats.
class UltimatePageForm : public HeroSkillPage {
    PLAT_COMPONENT("Varnel.UltimatePageForm")
public:
    void SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform, int currentDisplayId);
    void InitData();
    void InitPageData();
    void OnUnlockBtnClick();
    // The self-attribute bonuses have no record in the profile: the tap shows the level notice or does
    // nothing, and never takes tokens for nothing.
    void OnSelfAttrUnlockClick(plat::Button* selfAttrUnlockBtn, int unlockPrice);

    bool IsLocked() const;
    int UltimateCardId() const { return ultimateCardId; }

private:
    void RefreshLockState();
    void ShowCard();

    plat::Handle<plat::Transform> baseAttrTransforms;
    plat::Handle<plat::Transform> ultimateCardTransform;
    plat::Handle<plat::Button> unlockBtn;
    plat::OrderedDictionary<int, int> selfAttrCostDic;
    int ultimateCardUnlockLevel = 0;
    int ultimateCardId = 0;
    int m_price = 0;
};

}  // namespace Varnel
