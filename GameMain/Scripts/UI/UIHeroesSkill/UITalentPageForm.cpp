/*
 * Fills a page of toggle cells with the skill ids from a hero's Skill or Talent column and lets
 * the player unlock an id with hero tokens, then equip it. InitData reads the settings and picks
 * the column from the object's name; InitPageData needs that choice and the hero id, lists the
 * usable cells and binds the first. Turning a cell on rebinds the name, description, price and
 * button to its id, and the button acts on the bound id. Unlock and equip flags live in two
 * profile dictionaries keyed by skill id, and the button and lock marks are drawn from them.
 */
#include "GameMain/Scripts/UI/UIHeroesSkill/UITalentPageForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UITalentPageForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

void UITalentPageForm::Fields(plat::FieldVisitor& v) {
    v.Field("sufficientColor", sufficientColor).Field("insufficientColor", insufficientColor);
    HeroSkillPage::Fields(v);
}

void UITalentPageForm::SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform,
                               int currentDisplayId) {
    heroSkill = heroSkillCell;
    tokenBar = tokenBarTransform;
    InitData();
    // The id must be in place before InitPageData, because ColumnIds looks up the hero by it.
    currentDisplayHeroId = currentDisplayId;
    InitPageData();
}

void UITalentPageForm::InitData() {
    plat::Transform* page = transform();
    tipText = Hero::ChildText(page, "Tip/TipText");
    FetchData();
    skillsDic.clear();
    talentUnlockLevel = Hero::ConfigInt(Constant::Config::HeroTalentUnlockLevel);
    skillUnlockLevel = Hero::ConfigInt(Constant::Config::HeroSkillUnlockLevel);
    // One class serves both pages: an object named exactly "SkillPage" works on the Skill column,
    // and any other name gives the Talent column. Renaming the object therefore changes the ids,
    // the required level and the tip.
    const bool skillPage = gameObject()->name() == "SkillPage";
    currentHeroSkillType = skillPage ? HeroSkillType::Skill : HeroSkillType::Talent;
    Kit::SetWord(tipText.get(), skillPage ? WordIDs::UIHeroesSkillForm_skillPage_TipText
                                          : WordIDs::UIHeroesSkillForm_talentPage_TipText);
}

std::vector<int> UITalentPageForm::ColumnIds() const {
    auto hero = dataCharacter ? dataCharacter->GetCharacterData(currentDisplayHeroId) : nullptr;
    // An unknown hero gives an empty list, which makes InitPageData hide every cell.
    if (!hero) return {};
    return Hero::ParseIds(currentHeroSkillType == HeroSkillType::Skill ? hero->Skill() : hero->Talent());
}

int UITalentPageForm::NeededLevel() const {
    return currentHeroSkillType == HeroSkillType::Skill ? skillUnlockLevel : talentUnlockLevel;
}

void UITalentPageForm::InitPageData() {
    if (!dataPlayer || !dataSkill) return;
    plat::Transform* page = transform();
    plat::Transform* talents = page->Find("Talents");
    const std::vector<int> ids = ColumnIds();
    skillsDic.clear();
    nameText = Hero::ChildText(page, "TalentName/NameText");
    descText = Hero::ChildText(page, "TalentDesc");
    unlockBtn = ResetUnlockButton();
    if (!talents) return;
    // Cells and ids are matched by position, but skillsDic keeps only the usable pairs. With ids
    // {11, 12, 13}, five cells and no row for 12, cells 1, 3 and 4 are hidden and skillsDic holds
    // cell 0 with 11 and cell 2 with 13. Old listeners go first, so the toggle changes below
    // cannot run a handler left from an earlier setup.
    for (int i = 0; i < talents->childCount(); ++i) {
        plat::Transform* cell = talents->GetChild(i);
        if (plat::Toggle* t = Hero::ToggleOf(cell)) t->onValueChanged.RemoveAllListeners();
        // A cell without an entry of the hero's column stays out of the page.
        const bool used = i < static_cast<int>(ids.size()) && dataSkill->GetSkillData(ids[i]);
        cell->gameObject()->SetActive(used);
        if (used) skillsDic.emplace_back(cell, ids[i]);
    }
    for (std::size_t i = 0; i < skillsDic.size(); ++i) {
        plat::Transform* cell = skillsDic[i].first.get();
        const int id = skillsDic[i].second;
        auto skill = dataSkill->GetSkillData(id);
        Hero::ShowChildSprite(cell, "Bg/Icon", "Icons", skill->Icon());
        plat::Toggle* toggle = Hero::ToggleOf(cell);
        // The first usable cell is bound directly: its listener is attached further down, so
        // SetIsOn here does not reach Bind.
        if (i == 0) {
            Bind(cell, id);
            if (toggle) toggle->SetIsOn(true);
        }
        RefreshLockMarks(cell, id);
        if (toggle) {
            Hero::SetChildActive(cell, "Bridge", toggle->isOn());
            // The listener holds a handle and a copy of the id, not the raw cell pointer, and
            // checks the handle before binding.
            plat::Handle<plat::Transform> handle = cell;
            toggle->onValueChanged.AddListener([this, handle, id](bool on) {
                Hero::SetChildActive(handle.get(), "Bridge", on);
                if (on && handle) Bind(handle.get(), id);
            });
        }
    }
    if (plat::Button* b = unlockBtn.get()) b->onClick.AddListener(this, &UITalentPageForm::OnUnlockBtnClick);
}

// Makes the cell and id the target of the unlock button. Uses dataSkill unchecked, so it relies on
// InitPageData having returned early without it; the toggle listeners are attached only past that
// check.
void UITalentPageForm::Bind(plat::Transform* cell, int id) {
    m_boundCell = cell;
    m_boundId = id;
    if (auto skill = dataSkill->GetSkillData(id)) {
        Kit::SetText(nameText.get(), skill->SkillName());
        Kit::SetText(descText.get(), skill->Desc());
    }
    RefreshPrice(id);
    RefreshButtonText(id);
}

void UITalentPageForm::RefreshPrice(int id) {
    auto skill = dataSkill->GetSkillData(id);
    plat::Text* price = unlockBtn ? Hero::ChildText(unlockBtn->transform(), "PriceInfo/PriceText") : nullptr;
    if (!skill || !price) return;
    Kit::SetText(price, std::to_string(skill->UnlockCost()));
    // A balance equal to the cost counts as sufficient, as in OnUnlockBtnClick: 50 tokens for a
    // cost of 50 show sufficientColor, 49 show insufficientColor.
    price->color =
        dataPlayer->userData->heroTokenNum < skill->UnlockCost() ? insufficientColor : sufficientColor;
}

void UITalentPageForm::RefreshButtonText(int id) {
    plat::Console::Log("ChangeUnlockBtnText: {}", id);
    if (!unlockBtn) return;
    Data::UserData& profile = *dataPlayer->userData;
    plat::Transform* b = unlockBtn->transform();
    // The stored unlock flag makes the price and the equip label exclusive: false shows PriceInfo,
    // true shows EquipText.
    if (const bool* unlocked = profile.skillUnlockDic.Find(id)) {
        Hero::SetChildActive(b, "PriceInfo", !*unlocked);
        Hero::SetChildActive(b, "EquipText", *unlocked);
    }
    const bool* equipped = profile.skillEquipDic.Find(id);
    // A missing equip record is created as false. The pointer stays null after that, so the label
    // below still reads as not equipped.
    if (!equipped) profile.skillEquipDic.Set(id, false);
    Kit::SetWord(Hero::ChildText(b, "EquipText"),
                 equipped && *equipped ? WordIDs::EquippedText : WordIDs::UIEquipDetailForm_goIn_EquipText);
}

void UITalentPageForm::RefreshLockMarks(plat::Transform* cell, int id) {
    Data::UserData& profile = *dataPlayer->userData;
    // Creates the missing record first, so that At below finds a key. An id never seen before
    // therefore counts as locked.
    if (!profile.skillUnlockDic.ContainsKey(id)) profile.skillUnlockDic.Set(id, false);
    const bool locked = !profile.skillUnlockDic.At(id);
    Hero::SetChildActive(cell, "Bg/Mask", locked);
    Hero::SetChildActive(cell, "LockedIcon", locked);
    plat::Console::Log("talentId: {} activeState: {}", id, locked);
}

// Works through the cases in order: level too low, already unlocked (equip), too few tokens,
// purchase. The level test comes first and so applies to equipping as well. Buying does not equip;
// that takes a second tap, which then finds the unlock flag set.
void UITalentPageForm::OnUnlockBtnClick() {
    const int id = m_boundId;
    auto skill = dataSkill ? dataSkill->GetSkillData(id) : nullptr;
    if (!skill || !dataPlayer) return;
    Data::UserData& profile = *dataPlayer->userData;
    const int cost = skill->UnlockCost();
    const int needed = NeededLevel();
    if (Hero::HeroLevel(profile, currentDisplayHeroId) < needed) {
        Hero::ShowLockedNotice(needed);
        return;
    }
    const bool* unlocked = profile.skillUnlockDic.Find(id);
    if (unlocked && *unlocked) {
        plat::Console::Log("Already unlock skill: {}", id);
        // Clears the equip flag of the whole column, the tapped id included, before setting that
        // id. This keeps one equipped entry per column, and swapping the two steps would leave
        // none.
        for (int other : ColumnIds()) profile.skillEquipDic.Set(other, false);
        profile.skillEquipDic.Set(id, true);
        RefreshButtonText(id);
        Hero::ShowChildSprite(heroSkill.get(), "LockedBg/SkillIcon", "Icons", skill->Icon());
        return;
    }
    if (profile.heroTokenNum < cost) {
        plat::Console::Log("Not enough token");
        return;
    }
    Kit::PlaySound(EnumSound::Sound_UI_SkillUnlock);
    dataPlayer->AddHeroToken(-cost, "Skill", "UnlockHeroSkill", true);
    // Runs after the charge so that the colour follows the new balance: with 80 tokens and a cost
    // of 50, 30 remain and the price turns to insufficientColor.
    RefreshPrice(id);
    plat::Console::Log("Unlock skill: {}", id);
    profile.skillUnlockDic.Set(id, true);
    if (auto* analytics = GameAnalyticsManager::Instance())
        analytics->LogHeroSkillUnlockDesign(currentDisplayHeroId, id,
                                            Hero::HeroLevel(profile, currentDisplayHeroId));
    Hero::ShowTokens(tokenBar.get(), profile.heroTokenNum);
    // Both refreshes read the unlock flag, so they must follow the Set above; they swap the price
    // for the equip label and take the lock marks off the bound cell.
    RefreshButtonText(id);
    RefreshLockMarks(m_boundCell.get(), id);
}

void UITalentPageForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    skillsDic.clear();
}

}  // namespace Varnel
