/*
 * Runs the screen around the five hero skill pages: a row of toggle cells, one page behind each,
 * plus the hero's name, level, tokens and animated figure. OnInit finds the views, data objects
 * and unlock levels; OnOpen takes the hero id, pairs cells with pages, draws the cells and sets up
 * the first page. Afterwards a toggle turned on leads to SwitchPage, which shows its page, has
 * SetUpPage hand over the cell, token bar and hero id, and hides the others. Cells, pages and
 * unlock levels share one index order, that of PageNames.
 */
#include "GameMain/Scripts/UI/UIHeroesSkillForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/AllHeroesPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UIPermaCardForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UITalentPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UltimatePageForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesSkillsParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpineLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIHeroesSkillForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

void UIHeroesSkillForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uiBehavior = FormLookup::Behavior(gameObject());
    UIBehavior* b = uiBehavior.get();
    closeBtn = b->FindButton("CloseBtn");
    heroSkills = b->FindTransForm("HeroSkills");
    // The position in PageNames becomes the page index used throughout. Index 3, for example,
    // means AllHeroesPage, the fourth cell of the row and allHeroesUnlockLevel, so a reordering
    // has to be made in all of these places.
    for (int i = 0; i < 5; ++i) pages[i] = b->FindTransForm(PageNames[i]);
    tokenBar = b->FindTransForm("TokenBar");
    heroSpine = b->FindSkeletonGraphic("HeroSpine");
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataCharacter = data->GetData<Data::DataCharacter>();
        dataSkill = data->GetData<Data::DataSkill>();
        dataCard = data->GetData<Data::DataCard>();
    }
    heroSkillDic.clear();
    unlockLevelList.clear();
    // The levels are read once here, while the list built from them is assembled on each open.
    talentUnlockLevel = Hero::ConfigInt(Constant::Config::HeroTalentUnlockLevel);
    skillUnlockLevel = Hero::ConfigInt(Constant::Config::HeroSkillUnlockLevel);
    permaCardUnlockLevel = Hero::ConfigInt(Constant::Config::HeroPermaCardsUnlockLevel);
    allHeroesUnlockLevel = Hero::ConfigInt(Constant::Config::HeroAllHeroesBonusesUnlockLevel);
    ultimateUnlockLevel = Hero::ConfigInt(Constant::Config::HeroUltimateCardUnlockLevel);
}

void UIHeroesSkillForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // The parameter is optional: without one the screen keeps the hero shown last, or hero 1 at
    // first. The pointer must have been passed as an IReference for this cast to hold. The id is
    // copied out before Release, after which param must not be used.
    if (auto* param = dynamic_cast<UIHeroesSkillsParam*>(static_cast<plat::IReference*>(userData))) {
        currentDisplayHeroId = param->HeroId;
        plat::ReferencePool::Release(param);
    }
    // The code below and RefreshPageCell use both objects unchecked, so the open stops here if
    // either is missing. Skill and card data are not required at this point.
    if (!dataPlayer || !dataCharacter) {
        plat::Log::Error("The hero skills screen has no profile or hero data.");
        return;
    }
    // Must follow the order of PageNames, since RefreshPageCell picks the level by the cell's
    // place in the row.
    unlockLevelList = {talentUnlockLevel, skillUnlockLevel, permaCardUnlockLevel, allHeroesUnlockLevel,
                       ultimateUnlockLevel};
    heroSkillDic.clear();
    plat::Transform* row = heroSkills.get();
    // Stops at the shorter of the row and the five pages: three cells give three pairs, and
    // further children of the row get no page.
    for (int i = 0; row && i < row->childCount() && i < 5; ++i) {
        plat::Transform* cell = row->GetChild(i);
        Kit::SetText(Hero::ChildText(cell, "UnlockLevel"), std::to_string(unlockLevelList[i]));
        heroSkillDic.emplace_back(cell, pages[i]);
    }
    for (auto& [cell, page] : heroSkillDic) RefreshPageCell(cell.get());
    // Leaves only the first page active, to match the toggle turned on below.
    for (int i = 0; i < 5; ++i)
        if (plat::Transform* page = pages[i].get()) page->gameObject()->SetActive(i == 0);

    const Data::UserData& profile = *dataPlayer->userData;
    auto hero = dataCharacter->GetCharacterData(currentDisplayHeroId);
    UIBehavior* b = uiBehavior.get();
    Kit::SetText(b->FindTextMeshProUGUI("HeroName"), hero ? hero->Name() : std::string{});
    Kit::SetText(b->FindTextMeshProUGUI("HeroLevel"),
                 plat::NetFormat(Kit::Word(WordIDs::UIHeroesSkillForm_HeroSkillsDetail_HeroLevel),
                                 Hero::HeroLevel(profile, currentDisplayHeroId)));
    Kit::SetText(Hero::ChildText(tokenBar.get(), "TokenNum"),
                 IntStringUtility::IntToString2(profile.heroTokenNum));

    // Toggles are reset in one pass and get their listeners in the next. If they were attached
    // earlier, turning on the first toggle could already run SwitchPage while later cells still
    // had their old state.
    for (std::size_t i = 0; i < heroSkillDic.size(); ++i) {
        plat::Transform* cell = heroSkillDic[i].first.get();
        plat::Toggle* toggle = Hero::ToggleOf(cell);
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
        if (i == 0) {
            if (toggle) toggle->SetIsOn(true);
            Hero::SetChildActive(cell, "Bridge", true);
            // Called directly because the first toggle has no listener yet, so turning it on does
            // not set up its page.
            SetUpPage(cell, heroSkillDic[i].second.get());
        } else {
            if (toggle) toggle->SetIsOnWithoutNotify(false);
            Hero::SetChildActive(cell, "Bridge", false);
        }
    }
    for (auto& [cellHandle, page] : heroSkillDic) {
        plat::Toggle* toggle = Hero::ToggleOf(cellHandle.get());
        if (!toggle) continue;
        // The lambda keeps its own copy of the handle because heroSkillDic is cleared and refilled
        // on the next open. Only switching on is handled; SwitchPage itself takes care of the
        // cells left behind.
        plat::Handle<plat::Transform> handle = cellHandle;
        toggle->onValueChanged.AddListener([this, handle](bool on) {
            if (on && handle) SwitchPage(handle.get());
        });
    }
    if (plat::SkeletonGraphic* spine = heroSpine.get(); spine && hero) {
        // The skeleton data is assigned before Initialize, and the looping idle animation is
        // started on the state afterwards, only if skeleton data is present.
        spine->SetSkeletonData(SpineLoadManage::Spine(hero->SkeletonDataAsset()));
        spine->Initialize(true);
        // Hero 2 is drawn as it is; the other heroes are mirrored horizontally by the negative x
        // scale.
        spine->transform()->SetLocalScale(currentDisplayHeroId == 2 ? plat::Vector3{1, 1, 1}
                                                                    : plat::Vector3{-1, 1, 1});
        if (spine->skeletonData()) spine->state().SetAnimation(0, "idle", true);
    }
    if (plat::Button* close = closeBtn.get())
        close->onClick.AddListener(this, &UIHeroesSkillForm::OnCloseBtnClick);
    Kit::SetWord(b->FindTextMeshProUGUI("TalentTitle"),
                 WordIDs::UIHeroesSkillForm_HeroSkillCell_Talents_SkillTitle);
    Kit::SetWord(b->FindTextMeshProUGUI("SkillTitle"),
                 WordIDs::UIHeroesSkillForm_HeroSkillCell_Skills_SkillTitle);
    Kit::SetWord(b->FindTextMeshProUGUI("PermaCardTitle"),
                 WordIDs::UIHeroesSkillForm_HeroSkillCell_PermaCard_SkillTitle);
    Kit::SetWord(b->FindTextMeshProUGUI("AllHeroesTitle"),
                 WordIDs::UIHeroesSkillForm_HeroSkillCell_AllHeroes_SkillTitle);
    Kit::SetWord(b->FindTextMeshProUGUI("UltimateTitle"),
                 WordIDs::UIHeroesSkillForm_HeroSkillCell_UltimateCard_SkillTitle);
}

void UIHeroesSkillForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    if (plat::Button* close = closeBtn.get())
        close->onClick.RemoveListener(this, &UIHeroesSkillForm::OnCloseBtnClick);
    // Only the listeners go; the pairs stay until the next open, so PageCell still answers after
    // closing.
    for (auto& [cell, page] : heroSkillDic)
        if (plat::Toggle* toggle = Hero::ToggleOf(cell.get())) toggle->onValueChanged.RemoveAllListeners();
}

// Limited by the pairs built in OnOpen, whereas Page is limited by the five fixed slots. With
// three cells in the row, PageCell(3) is null while Page(3) can still return a page.
plat::Transform* UIHeroesSkillForm::PageCell(int index) const {
    return index >= 0 && index < static_cast<int>(heroSkillDic.size()) ? heroSkillDic[index].first.get()
                                                                       : nullptr;
}

plat::Transform* UIHeroesSkillForm::Page(int index) const {
    return index >= 0 && index < 5 ? pages[index].get() : nullptr;
}

// Draws one cell of the row from the profile: locked or open background, and the icon of what the
// hero has equipped or owns there. Needs dataPlayer and dataCharacter, which OnOpen checks before
// calling it.
void UIHeroesSkillForm::RefreshPageCell(plat::Transform* cell) {
    if (!cell) return;
    const Data::UserData& profile = *dataPlayer->userData;
    const int index = cell->GetSiblingIndex();
    const int needed =
        index >= 0 && index < static_cast<int>(unlockLevelList.size()) ? unlockLevelList[index] : 0;
    // Reaching the level is enough: with a needed level of 10, level 9 is locked and level 10 is
    // open. A cell outside the list gets a needed level of 0.
    const bool locked = Hero::HeroLevel(profile, currentDisplayHeroId) < needed;
    // The icon is hidden first, so a cell for which no branch below finds anything does not keep
    // the icon of a previously shown hero.
    Hero::SetChildActive(cell, "LockedBg/SkillIcon", false);
    Hero::SetChildActive(cell, "LockedBg/AddIcon", !locked);
    auto hero = dataCharacter->GetCharacterData(currentDisplayHeroId);
    const std::string pageName = index >= 0 && index < 5 ? PageNames[index] : "";
    // Shared by the perma card and ultimate branches, whose dictionaries hold a card id per hero.
    // A missing entry, an id of 0 or an id without a card row shows no icon.
    auto showCard = [&](const int* card) {
        auto data = card && *card != 0 && dataCard ? dataCard->GetCardData(*card) : nullptr;
        if (data) Hero::ShowChildSprite(cell, "LockedBg/SkillIcon", "Icons", data->Icon());
    };
    if ((pageName == "TalentPage" || pageName == "SkillPage") && !locked && hero && dataSkill) {
        // Takes the first id in the column that is both unlocked and equipped, then stops. The
        // talent and skill pages keep one equipped id per column, so there is one icon to show.
        for (int id : Hero::ParseIds(pageName == "TalentPage" ? hero->Talent() : hero->Skill())) {
            const bool* unlocked = profile.skillUnlockDic.Find(id);
            const bool* equipped = profile.skillEquipDic.Find(id);
            auto skill = dataSkill->GetSkillData(id);
            if (unlocked && *unlocked && equipped && *equipped && skill) {
                Hero::ShowChildSprite(cell, "LockedBg/SkillIcon", "Icons", skill->Icon());
                break;
            }
        }
    } else if (pageName == "AllHeroesPage") {
        if (const auto* flags = profile.allHeroesBonusesUnlockDic.Find(currentDisplayHeroId)) {
            bool any = false;
            // A single bonus that is switched on is enough for the shared icon; an entry whose
            // flags are all false shows none.
            for (const auto& [attr, on] : *flags) any = any || on;
            if (any) {
                Hero::ShowChildSprite(cell, "LockedBg/SkillIcon", "Hero", "ui_heroSkill_allHeroes");
                plat::Console::Log("unlock!");
            }
        }
    } else if (pageName == "PermaCardPage") {
        showCard(profile.heroEquippedPermaCardDic.Find(currentDisplayHeroId));
    } else if (pageName == "UltimatePage") {
        showCard(profile.ultimateCardUnlockDic.Find(currentDisplayHeroId));
    }
    Hero::ShowChildSprite(cell, "LockedBg", "Hero", locked ? GreyIcon : BrownIcon);
    Hero::SetChildActive(cell, "UnlockLevel", locked);
    Hero::SetChildActive(cell, "LockIcon", locked);
}

// Finds out which kind of page it has by its component and passes on the cell, token bar and hero
// id. The page keeps the cell so that it can change the icon in the row after an equip or a
// purchase. A page with none of the four components is left untouched.
void UIHeroesSkillForm::SetUpPage(plat::Transform* cell, plat::Transform* page) {
    if (!page) return;
    plat::GameObject* go = page->gameObject();
    plat::Transform* bar = tokenBar.get();
    if (auto* talent = go->GetComponent<UITalentPageForm>()) {
        talent->heroSkill = cell;
        talent->tokenBar = bar;
        talent->InitData();
        // Has to precede InitPageData, which reads the column of this hero.
        talent->currentDisplayHeroId = currentDisplayHeroId;
        talent->InitPageData();
    } else if (auto* perma = go->GetComponent<UIPermaCardForm>()) {
        perma->SetData(cell, bar, currentDisplayHeroId);
    } else if (auto* all = go->GetComponent<AllHeroesPageForm>()) {
        all->SetData(cell, bar, currentDisplayHeroId);
    } else if (auto* ultimate = go->GetComponent<UltimatePageForm>()) {
        ultimate->heroSkill = cell;
        ultimate->tokenBar = bar;
        // Here the id comes before InitData, unlike in the talent branch, because the ultimate
        // page looks up its card there.
        ultimate->currentDisplayHeroId = currentDisplayHeroId;
        ultimate->InitData();
        ultimate->InitPageData();
    }
}

// Makes the cell's page the only active one in the row. The hero level is not checked here: a
// locked cell still opens its page, and the talent and ultimate pages test the level when their
// button is tapped.
void UIHeroesSkillForm::SwitchPage(plat::Transform* cell) {
    plat::Transform* shown = nullptr;
    for (auto& [c, page] : heroSkillDic) {
        if (c.get() == cell) shown = page.get();
    }
    // An unknown cell or one without a page changes nothing, so the current page stays visible.
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    SetUpPage(cell, shown);
    plat::GameObject* go = shown->gameObject();
    if (go->GetComponent<UITalentPageForm>()) {
        // Goes by child position: the second child of the page is taken as the holder of the
        // entries, and its first child's toggle is turned on. Rearranging the children of the page
        // changes which toggle this reaches.
        plat::Transform* entries = shown->childCount() > 1 ? shown->GetChild(1) : nullptr;
        if (plat::Toggle* first =
                entries && entries->childCount() > 0 ? Hero::ToggleOf(entries->GetChild(0)) : nullptr)
            first->SetIsOn(true);
    } else if (go->GetComponent<UltimatePageForm>()) {
        // Also by position: the third child's toggle, if it has one.
        if (plat::Toggle* third = shown->childCount() > 2 ? Hero::ToggleOf(shown->GetChild(2)) : nullptr)
            third->SetIsOn(true);
    }
    Hero::SetChildActive(cell, "Bridge", true);
    // The new page is already active and set up when the others are hidden.
    for (auto& [c, page] : heroSkillDic) {
        if (c.get() == cell) continue;
        if (plat::Transform* p = page.get()) p->gameObject()->SetActive(false);
        Hero::SetChildActive(c.get(), "Bridge", false);
    }
}

void UIHeroesSkillForm::OnCloseBtnClick() {
    // This form is closed before the heroes form is opened, so the player returns to the hero
    // list.
    Close();
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIHeroesForm);
}

void UIHeroesSkillForm::AddHeroToken() {
    if (!dataPlayer) return;
    // Uses the same call as the purchases, with a positive amount; the bar is then redrawn from
    // the profile's new balance.
    dataPlayer->AddHeroToken(10000, "GM", "GM added", true);
    Hero::ShowTokens(tokenBar.get(), dataPlayer->userData->heroTokenNum);
}

}  // namespace Varnel
