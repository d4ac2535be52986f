/*
 * Fills the page's talent cells from the hero's bonus column and sells the bonuses for hero
 * tokens. SetData runs three steps in order: load data, build the attribute lookups, wire the
 * cells. A toggle then leads to Bind, which records the bound cell and index that OnUnlockBtnClick
 * later buys. Purchases live in the profile's allHeroesBonusesUnlockDic, and RefreshLockState
 * redraws masks, button and host icon from it, so a change to that map has to be followed by a
 * refresh.
 */
#include "GameMain/Scripts/UI/UIHeroesSkill/AllHeroesPageForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/CellText.h"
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
#include "platform/engine/ui/Toggle.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(AllHeroesPageForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

// Turns "ATK_5|HP_3" into {ATK, 5} and {HP, 3}. Keys are not checked here, so an unknown one is
// still returned and InitPageData filters it out when it pairs entries with cells.
std::vector<AllHeroesPageForm::Bonus> AllHeroesPageForm::ParseBonuses(const std::string& column) {
    std::vector<Bonus> bonuses;
    for (const auto& entry : Data::CellText::Split(column, '|')) {
        auto parts = Data::CellText::Split(entry, '_');
        // An entry needs exactly a key and a value: "ATK" and "ATK_5_1" are both dropped, and the
        // loop goes on with the next entry.
        if (parts.size() != 2) {
            plat::Log::Error("格式不正确：{}", entry);
            continue;
        }
        int value = 0;
        if (!Data::CellText::TryParseInt(parts[1], value)) {
            plat::Log::Error("无法解析值：{}", parts[1]);
            continue;
        }
        bonuses.push_back({parts[0], value});
    }
    return bonuses;
}

void AllHeroesPageForm::SetData(plat::Transform* heroSkillCell, plat::Transform* tokenBarTransform,
                                int currentDisplayId) {
    heroSkill = heroSkillCell;
    tokenBar = tokenBarTransform;
    currentDisplayHeroId = currentDisplayId;
    // The order matters: InitData empties the attribute maps that InitHeroAttrMap fills, and
    // InitPageData looks up keys in them while it decides which cells to show.
    InitData();
    InitHeroAttrMap();
    InitPageData();
}

void AllHeroesPageForm::InitData() {
    tipText = Hero::ChildText(transform(), "Tip/TipText");
    Kit::SetWord(tipText.get(), WordIDs::UIHeroesSkillForm_AllHeroesPage_TipText);
    FetchData();
    // Without a config component this is 0, which a hero at the default level 1 already meets, so
    // no level limit applies.
    allHeroesUnlockLevel = Hero::ConfigInt(Constant::Config::HeroAllHeroesBonusesUnlockLevel);
    // Cleared because InitPageData appends: a second SetData for another hero would otherwise keep
    // the previous hero's cells in front.
    allHeroesDic.clear();
    heroAttrTypeDic.clear();
    heroAttrTypeDic2.clear();
    allHeroesCostDic = dataCharacter ? dataCharacter->GetAllHeroesCostData(currentDisplayHeroId)
                                     : plat::OrderedDictionary<int, int>{};
}

// Both maps must hold the same keys. A cell is admitted by a key in heroAttrTypeDic2, while its
// title comes from heroAttrTypeDic, so a key added to one map alone gives a bonus with an empty
// name or one that does not appear.
void AllHeroesPageForm::InitHeroAttrMap() {
    heroAttrTypeDic = {{"ATK", Kit::Word(WordIDs::AttackText)},
                       {"DEF", Kit::Word(WordIDs::DefenseText)},
                       {"HP", Kit::Word(WordIDs::HEALTHText)}};
    heroAttrTypeDic2 = {{"ATK", Data::AllHeroAttrType::Attack},
                        {"DEF", Data::AllHeroAttrType::Defense},
                        {"HP", Data::AllHeroAttrType::Health}};
}

void AllHeroesPageForm::InitPageData() {
    if (!dataCharacter || !dataPlayer) return;
    plat::Transform* page = transform();
    auto hero = dataCharacter->GetCharacterData(currentDisplayHeroId);
    const std::vector<Bonus> bonuses = hero ? ParseBonuses(hero->AllHero()) : std::vector<Bonus>{};
    // The button comes back without listeners before the click handler is added, so repeated
    // setups do not make one click buy several times.
    unlockBtn = ResetUnlockButton();
    if (plat::Button* b = unlockBtn.get()) b->onClick.AddListener(this, &AllHeroesPageForm::OnUnlockBtnClick);
    m_boundIndex = -1;
    plat::Transform* talents = page->Find("Talents");
    for (int i = 0; talents && i < talents->childCount(); ++i) {
        plat::Transform* cell = talents->GetChild(i);
        // Done before the cell is judged, so cells that end up hidden also drop the listeners of
        // an earlier setup.
        if (plat::Toggle* t = Hero::ToggleOf(cell)) t->onValueChanged.RemoveAllListeners();
        // A cell without an entry, or with an attribute key the game does not know, stays out of the page.
        const bool used = i < static_cast<int>(bonuses.size()) && heroAttrTypeDic2.count(bonuses[i].key);
        cell->gameObject()->SetActive(used);
        if (used) allHeroesDic.emplace_back(cell, bonuses[i]);
    }
    for (std::size_t i = 0; i < allHeroesDic.size(); ++i) {
        plat::Transform* cell = allHeroesDic[i].first.get();
        // The position under "Talents", not i, is what prices are looked up by. If the second cell
        // is left out for an unknown key, the third cell has i = 1 but index 2, and takes cost
        // entry 2.
        const int index = cell->GetSiblingIndex();
        plat::Toggle* toggle = Hero::ToggleOf(cell);
        if (i == 0) {
            // The first used cell starts selected. The toggle is set silently and Bind is called
            // directly, so the selection does not depend on a listener.
            if (toggle) toggle->SetIsOnWithoutNotify(true);
            Bind(cell, index);
        }
        RefreshLockState(cell, heroAttrTypeDic2.at(allHeroesDic[i].second.key));
        if (toggle) {
            Hero::SetChildActive(cell, "Bridge", toggle->isOn());
            // The listener can outlive the cell, so it holds a handle and tests it before binding
            // instead of keeping a raw pointer.
            plat::Handle<plat::Transform> handle = cell;
            toggle->onValueChanged.AddListener([this, handle, index](bool on) {
                Hero::SetChildActive(handle.get(), "Bridge", on);
                if (on && handle) Bind(handle.get(), index);
            });
        }
    }
    // With no cell in use Bind is not reached, and nothing else would hide the button.
    if (allHeroesDic.empty() && unlockBtn) Kit::SetActive(unlockBtn->gameObject(), false);
}

const int* AllHeroesPageForm::CostAt(int index) const {
    // A cost entry that does not parse has no price: its bonus cannot be bought.
    return allHeroesCostDic.Find(index);
}

// Makes a cell the one the unlock button acts on and shows its name, description and price. A cell
// that is not in allHeroesDic changes nothing, and the earlier binding stays.
void AllHeroesPageForm::Bind(plat::Transform* cell, int index) {
    for (const auto& [handle, bonus] : allHeroesDic) {
        if (handle.get() != cell) continue;
        m_boundCell = cell;
        m_boundIndex = index;
        plat::Transform* page = transform();
        Kit::SetText(Hero::ChildText(page, "TalentName/NameText"), heroAttrTypeDic[bonus.key]);
        Kit::SetText(Hero::ChildText(page, "TalentDesc"),
                     plat::NetFormat(Kit::Word(WordIDs::UIHeroesSkillForm_AllHeroesPage_TalentDescText),
                                     bonus.key, bonus.value));
        // Null means no price: the text shows "-", and OnUnlockBtnClick refuses the purchase for
        // the same reason.
        const int* cost = CostAt(index);
        if (plat::Button* b = unlockBtn.get())
            Kit::SetText(Hero::ChildText(b->transform(), "PriceInfo/PriceText"),
                         cost ? std::to_string(*cost) : "-");
        RefreshLockState(cell, heroAttrTypeDic2.at(bonus.key));
        return;
    }
}

// A hero without a map and an attribute without a flag both read as locked. dataPlayer must be
// set; InitPageData checks it before any cell is refreshed.
bool AllHeroesPageForm::IsUnlocked(Data::AllHeroAttrType attr) const {
    const auto* flags = dataPlayer->userData->allHeroesBonusesUnlockDic.Find(currentDisplayHeroId);
    const bool* on = flags ? flags->Find(attr) : nullptr;
    return on && *on;
}

// Redraws one cell from the profile. The button is touched only when this is the bound cell, which
// lets InitPageData refresh the other cells without disturbing the button.
void AllHeroesPageForm::RefreshLockState(plat::Transform* cell, Data::AllHeroAttrType attr) {
    auto& all = dataPlayer->userData->allHeroesBonusesUnlockDic;
    bool locked = true;
    if (const auto* flags = all.Find(currentDisplayHeroId)) {
        locked = !IsUnlocked(attr);
        bool any = false;
        // One bought bonus of any kind is enough to put the all-heroes icon on the host's cell.
        for (const auto& [a, on] : *flags) any = any || on;
        if (any)
            Hero::ShowChildSprite(heroSkill.get(), "LockedBg/SkillIcon", "Hero", "ui_heroSkill_allHeroes");
    } else {
        // First sight of this hero creates its map with this one attribute. The next cell then
        // finds the map, and its own missing flag still counts as locked, so the other attributes
        // need no entry until they are bought.
        all[currentDisplayHeroId].Set(attr, false);
    }
    Hero::SetChildActive(cell, "Bg/Mask", locked);
    Hero::SetChildActive(cell, "LockedIcon", locked);
    // The button follows the bonus it acts on.
    if (cell == m_boundCell.get() && unlockBtn) Kit::SetActive(unlockBtn->gameObject(), locked);
}

// Buys the bound bonus. It does not test for an earlier purchase; it relies on RefreshLockState
// hiding the button once the bonus is owned.
void AllHeroesPageForm::OnUnlockBtnClick() {
    const int index = m_boundIndex;
    const int* cost = CostAt(index);
    if (!dataPlayer || !m_boundCell) return;
    if (!cost) {
        plat::Log::Error("Hero {} has no all-heroes cost for entry {}: nothing is bought.",
                         currentDisplayHeroId, index);
        return;
    }
    Data::UserData& profile = *dataPlayer->userData;
    // The level is tested before the balance, so a hero below the level gets the notice even when
    // the tokens would not suffice either.
    if (Hero::HeroLevel(profile, currentDisplayHeroId) < allHeroesUnlockLevel) {
        Hero::ShowLockedNotice(allHeroesUnlockLevel);
        return;
    }
    // Too few tokens end the click without a message. At a price of 30, a balance of 29 stops here
    // and a balance of 30 goes on.
    if (profile.heroTokenNum < *cost) return;
    Data::AllHeroAttrType attr{};
    // The profile stores flags by attribute, not by index, so the bound cell is traced back to its
    // bonus key.
    for (const auto& [handle, bonus] : allHeroesDic)
        if (handle.get() == m_boundCell.get()) attr = heroAttrTypeDic2.at(bonus.key);
    // The flag is set before the tokens are taken, so whatever AddHeroToken runs already sees the
    // bonus as owned.
    profile.allHeroesBonusesUnlockDic[currentDisplayHeroId].Set(attr, true);
    dataPlayer->AddHeroToken(-*cost, "Skill", "UnlockAllHeroesAttr", true);
    if (plat::Button* b = unlockBtn.get())
        Kit::SetText(Hero::ChildText(b->transform(), "PriceInfo/PriceText"), std::to_string(*cost));
    Hero::ShowTokens(tokenBar.get(), profile.heroTokenNum);
    plat::Console::Log("Unlock all heroes attr: {}", index);
    // Has to follow the flag: this removes the mask and lock, hides the button and gives the
    // host's cell its icon.
    RefreshLockState(m_boundCell.get(), attr);
}

// Only switches the icon object on; its sprite is left as it is, and the second argument is not
// used.
void AllHeroesPageForm::ChangeHeroSkillIcon(plat::Transform* skillCell, int) {
    Hero::SetChildActive(skillCell, "LockedBg/SkillIcon", true);
}

}  // namespace Varnel
