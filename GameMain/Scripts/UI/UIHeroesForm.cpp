/*
 * Shows the hero roster and turns clicks on it into changes of the player's profile. OnInit looks
 * up the controls and data objects once; OnOpen then numbers the hero cells, attaches the
 * listeners and draws every part, and OnClose detaches the listeners again. A click on a cell goes
 * through its toggle to SelectCell, which stores the displayed hero's id, and the Refresh methods
 * read that id together with the profile. The displayed hero and the profile's current hero are
 * separate: only OnSelectHeroBtnClick makes the one the other. Handlers that spend or unlock write
 * to the profile first and redraw afterwards.
 */
#include "GameMain/Scripts/UI/UIHeroesForm.h"

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Unit/DataUnit.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlingParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesAbilitiesParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesSkillsParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpineLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIHeroesForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

namespace {
// Does nothing when there is no UI module, so callers need no check of their own.
void OpenForm(EnumUIForm form, void* param) {
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, form, param);
}
}  // namespace

void UIHeroesForm::Fields(plat::FieldVisitor& v) {
    v.Field("sufficientColor", sufficientColor).Field("insufficientColor", insufficientColor);
    UGuiFormEx::Fields(v);
}

// Controls are found by name, so renaming one in the template breaks its lookup here. The
// UIBehavior itself must be present, as it is used without a check from the next lines on.
void UIHeroesForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uiBehavior = FormLookup::Behavior(gameObject());
    UIBehavior* b = uiBehavior.get();
    unlockHeroArea = b->FindTransForm("UnlockHeroArea");
    lockedHeroArea = b->FindTransForm("LockedHeroArea");
    heroes = b->FindScrollRect("Heroes");
    heroesCountText = b->FindTextMeshProUGUI("HeroesCountText");
    heroName = b->FindTextMeshProUGUI("HeroName");
    heroLevelText = b->FindTextMeshProUGUI("HeroLevel");
    weaponNameText = b->FindTextMeshProUGUI("WeaponNameText");
    heroWeaponToggle = b->FindToggle("HeroWeaponToggle");
    descPopup = b->FindGameObject("DescPopup");
    atkValueText = b->FindTextMeshProUGUI("AtkValueText");
    defValueText = b->FindTextMeshProUGUI("DefValueText");
    hpValueText = b->FindTextMeshProUGUI("HpValueText");
    atkAddedValueText = b->FindTextMeshProUGUI("AtkAddedValueText");
    defAddedValueText = b->FindTextMeshProUGUI("DefAddedValueText");
    hpAddedValueText = b->FindTextMeshProUGUI("HpAddedValueText");
    heroSpine = b->FindSkeletonGraphic("HeroSpine");
    upgradeSpine = b->FindSkeletonGraphic("UpgradeSpine");
    upgradeBtn = b->FindButton("UpgradeBtn");
    upgradeTokenNumText = b->FindTextMeshProUGUI("UpgradeTokenNumText");
    upgradeCardNumText = b->FindTextMeshProUGUI("UpgradeCardNumText");
    selectHeroBtn = b->FindButton("SelectHeroBtn");
    buyBtn = b->FindButton("BuyBtn");
    tryBtn = b->FindButton("TryBtn");
    abilitiesBtn = b->FindButton("AbilitiesBtn");
    skillsBtn = b->FindButton("SkillsBtn");
    cardsBtn = b->FindButton("CardsBtn");
    unitsBtn = b->FindButton("UnitsBtn");
    gemNum = b->FindTextMeshProUGUI("gem_num");
    tokenNum = b->FindTextMeshProUGUI("token_num");
    // The price label is reached by a path below the buy button, not by a name of its own, so it
    // can only be looked up once the button has been found.
    if (plat::Button* buy = buyBtn.get())
        buyPriceText = Hero::ChildText(buy->transform(), "BuyInfo/PriceText");
    adapt = b->FindTransForm("Adapt");
    if (::DataComponent* data = GameEntry::Data()) {
        dataCharacter = data->GetData<Data::DataCharacter>();
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataWave = data->GetData<Data::DataWave>();
    }
    // The map starts empty for a new form object. OnOpen fills it the first time and later
    // openings keep those entries.
    heroCellUnitIdMap.clear();
    tryHeroWaveGroupId = Hero::ConfigInt(Constant::Config::BattleTryWave);
    heroMaxLevel = dataCharacter ? dataCharacter->GetHeroMaxLevel() : 0;
}

// The order matters: profile defaults, cell numbering, cell listeners, then the drawing that
// relies on all three. Without profile or hero data the method stops before attaching anything,
// and the other methods may count on both pointers being set.
void UIHeroesForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (!dataPlayer || !dataCharacter) {
        plat::Log::Error("The hero roster has no profile or hero data.");
        return;
    }
    Data::UserData& profile = *dataPlayer->userData;
    // A profile with no levels at all gets level 1 for heroes 1 to 10, locked ones included. A
    // dictionary with even one entry is left as it is.
    if (profile.heroLevelDic.Empty()) {
        for (int id = 1; id <= 10; ++id) profile.heroLevelDic.Set(id, 1);
    }
    ShowGems();
    ShowTokens();
    startUnitId = profile.currentUnitId;
    currentDisplayUnitId = profile.currentUnitId;
    // The current hero must be marked unlocked before the cells are numbered: the numbering adds
    // only missing entries, so it would otherwise record this hero as locked when its cell lies in
    // the locked area.
    profile.unlockedHeroDic.Set(profile.currentUnitId, true);
    RefreshHeroTexts();

    // The cells' order in the layout numbers the heroes; the first opening fixes the map.
    int counter = 0;
    // The counter runs on from the unlocked area into the locked one. With 2 cells in the first
    // and 8 in the second, the first opening gives heroes 1 and 2 unlocked and 3 to 10 locked. If
    // hero 5 later moves up, the next opening counts the cells in a different order, but
    // try_emplace and TryAdd leave existing entries alone, so each id keeps its cell and its
    // unlocked state.
    auto number = [&](plat::Transform* area, bool unlocked) {
        if (!area) return;
        for (int i = 0; i < area->childCount(); ++i) {
            ++counter;
            heroCellUnitIdMap.try_emplace(counter, area->GetChild(i));
            profile.unlockedHeroDic.TryAdd(counter, unlocked);
            if (!unlocked) plat::Console::Log("AssignHeroCellUnitId: {}", counter);
        }
    };
    // The unlocked area has to be counted first, since the ids depend on it.
    number(unlockHeroArea.get(), true);
    number(lockedHeroArea.get(), false);
    // The listeners must be in place before the current hero's toggle is switched on below,
    // because that switch selects the hero through its listener.
    ListenToCells(true);

    RefreshStats();
    RefreshActionButtons();
    int unlockedCount = 0;
    // Locked heroes have entries too, with the value false, so the size of the dictionary would
    // not give this count. With 3 entries set to true the text reads "3/10".
    for (const auto& [hero, unlocked] : profile.unlockedHeroDic) unlockedCount += unlocked ? 1 : 0;
    Kit::SetText(heroesCountText.get(), plat::NetFormat(HeroCountText, unlockedCount, HeroMaxCount));

    for (const auto& [hero, unlocked] : profile.unlockedHeroDic) {
        if (!unlocked) continue;
        if (hero == profile.currentUnitId) {
            if (plat::Toggle* toggle = Hero::ToggleOf(HeroCell(hero))) {
                // Switching the toggle on reports a change, and the cell's listener calls
                // SelectCell. A toggle that is already on, as after an earlier opening, reports
                // none, so the cell is selected directly.
                if (!toggle->isOn())
                    toggle->SetIsOn(true);
                else
                    SelectCell(hero);
            }
            RefreshCosts();
        }
        // Only a cell still lying in the locked area is moved; one that already moved keeps its
        // place among the unlocked cells.
        if (plat::Transform* cell = HeroCell(hero);
            cell && lockedHeroArea && cell->parent() == lockedHeroArea.get())
            cell->SetParent(unlockHeroArea.get(), false);
        RefreshCell(hero, true);
    }
    // The locked ids are collected first because TryAutoUnlock below can unlock a hero, and that
    // must not happen while the dictionary is being walked.
    std::vector<int> locked;
    for (const auto& [hero, unlocked] : profile.unlockedHeroDic) {
        if (!unlocked) locked.push_back(hero);
    }
    for (int hero : locked) {
        plat::Transform* cell = HeroCell(hero);
        Hero::SetChildActive(cell, "BuyHeroInfo", true);
        if (auto row = dataCharacter->GetCharacterData(hero))
            Kit::SetText(Hero::ChildText(cell, "BuyHeroInfo/PriceInfo/PriceText"),
                         std::to_string(row->UnlockCardCost()));
        // This may unlock the hero on the spot, so the state is read again for the redraw instead
        // of assuming the hero is still locked.
        TryAutoUnlock(hero);
        RefreshCell(hero, IsUnlocked(hero));
    }
    RefreshUpgradeButtonState();
    RefreshGains();
    if (plat::Toggle* weapon = heroWeaponToggle.get()) {
        // The toggle is reset before its listener is added, so the reset does not reach
        // OnWeaponToggle. The popup is therefore hidden explicitly below.
        weapon->SetIsOn(false);
        weapon->onValueChanged.AddListener(this, &UIHeroesForm::OnWeaponToggle);
    }
    Kit::SetActive(descPopup, false);
    if (plat::SkeletonGraphic* fx = upgradeSpine.get()) fx->gameObject()->SetActive(false);

    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UIHeroesForm::OnMainFormToggle));
    Subscribe(PlayerDiamondChangeEventArgs::EventId,
              plat::EventHandler::Of(this, &UIHeroesForm::OnDiamondChange));
    if (auto* b = upgradeBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnUpgradeBtnClick);
    if (auto* b = selectHeroBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnSelectHeroBtnClick);
    if (auto* b = buyBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnBuyBtnClick);
    if (auto* b = tryBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnTryBtnClick);
    if (auto* b = abilitiesBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnAbilitiesBtnClick);
    if (auto* b = skillsBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnSkillsBtnClick);
    // Nothing in the game opens the card-skill page or the unit list: their buttons are there to try them
    // with --dev-tools.
    for (auto* b : {cardsBtn.get(), unitsBtn.get()})
        if (b) b->gameObject()->SetActive(DevTools::Enabled());
    if (auto* b = cardsBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnCardsBtnClick);
    if (auto* b = unitsBtn.get()) b->onClick.AddListener(this, &UIHeroesForm::OnUnitsBtnClick);
    RebuildScroll();
    // Passes the upgrade button's transform to the event's subscribers. OnUpgradeBtnClick sends
    // the same event with null once an upgrade has been made.
    Kit::Fire(ChangeUserGuidePosEventArgs::Create(upgradeBtn ? upgradeBtn->transform() : nullptr));

    if (plat::Transform* a = adapt.get()) {
        // The handle holds a plain Transform while the rebuild takes a RectTransform, hence the
        // cast; any other kind of transform is skipped.
        if (auto* rect = dynamic_cast<plat::RectTransform*>(a))
            plat::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    UIBehavior* b = uiBehavior.get();
    // The captions are set at each opening and not once in OnInit, so they are written again
    // whenever the roster is shown.
    Kit::SetWord(b->FindTextMeshProUGUI("UpgradeText"), WordIDs::UIHeroesForm_UpgradeNeedInfo_UpgradeText);
    Kit::SetWord(b->FindTextMeshProUGUI("MaxLevelText"), WordIDs::UIHeroesForm_UpgradeBtn_MaxLevelText);
    Kit::SetWord(b->FindTextMeshProUGUI("TryText"), WordIDs::UIHeroesForm_TryBtn_TryText);
    Kit::SetWord(b->FindTextMeshProUGUI("SelectText"), WordIDs::UIHeroesForm_SelectHeroBtn_SelectText);
    Kit::SetWord(b->FindTextMeshProUGUI("BuyText"), WordIDs::UIHeroesForm_BuyInfo_BuyText);
    Kit::SetWord(b->FindTextMeshProUGUI("AbilitiesText"), WordIDs::UIHeroesForm_AbilitiesBtn_AbilitiesText);
    Kit::SetWord(b->FindTextMeshProUGUI("SkillsText"), WordIDs::UIHeroesForm_SkillsBtn_SkillsText);
    Kit::SetWord(b->FindTextMeshProUGUI("HeroCountTitleText"), WordIDs::UIHeroesForm_HeroCount_TitleText);
    Kit::SetWord(b->FindTextMeshProUGUI("TitleText"), WordIDs::UIHeroesForm_Title_TitleText);
}

// Each listener added in OnOpen is removed here. One left behind would be added a second time at
// the next opening, and a single click would then run its handler twice, for example paying for
// two upgrades.
void UIHeroesForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    if (auto* b = upgradeBtn.get()) {
        b->onClick.RemoveListener(this, &UIHeroesForm::OnUpgradeBtnClick);
        // The tutorial's highlight gives the button a canvas of its own.
        if (auto* canvas = b->gameObject()->GetComponent<plat::Canvas>()) canvas->SetOverrideSorting(false);
    }
    if (auto* b = selectHeroBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnSelectHeroBtnClick);
    if (auto* b = buyBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnBuyBtnClick);
    if (auto* b = tryBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnTryBtnClick);
    if (auto* b = abilitiesBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnAbilitiesBtnClick);
    if (auto* b = skillsBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnSkillsBtnClick);
    if (auto* b = cardsBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnCardsBtnClick);
    if (auto* b = unitsBtn.get()) b->onClick.RemoveListener(this, &UIHeroesForm::OnUnitsBtnClick);
    if (plat::Toggle* weapon = heroWeaponToggle.get())
        weapon->onValueChanged.RemoveListener(this, &UIHeroesForm::OnWeaponToggle);
    ListenToCells(false);
}

void UIHeroesForm::Adapt() {
    ShortScreenFit::Fit(adapt.get());
}

// Gives null both for an id that was never numbered and for a cell that no longer exists, so
// callers that use the cell directly must check it.
plat::Transform* UIHeroesForm::HeroCell(int hero) const {
    auto it = heroCellUnitIdMap.find(hero);
    return it == heroCellUnitIdMap.end() ? nullptr : it->second.get();
}

// A hero without an entry counts as locked, the same as one whose entry is false.
bool UIHeroesForm::IsUnlocked(int hero) const {
    const bool* unlocked = dataPlayer->userData->unlockedHeroDic.Find(hero);
    return unlocked && *unlocked;
}

// Attaches the cells' toggle listeners, or detaches them when `listen` is false. An earlier
// listener is removed first in both cases, so repeated calls never leave two on one toggle.
void UIHeroesForm::ListenToCells(bool listen) {
    for (const auto& [hero, cellHandle] : heroCellUnitIdMap) {
        plat::Transform* cell = cellHandle.get();
        if (!cell) continue;
        // Cells above 5 are masked and cannot be clicked, and they get no listener, so SelectCell
        // is not reached through their toggles. Hero 5 is the last one that can be picked.
        if (hero > 5) {
            if (listen) {
                Hero::SetChildActive(cell, "Mask", true);
                if (plat::Toggle* t = Hero::ToggleOf(cell)) t->SetInteractable(false);
            }
            continue;
        }
        plat::Toggle* toggle = Hero::ToggleOf(cell);
        if (!toggle) continue;
        auto it = m_cellListeners.find(hero);
        if (it != m_cellListeners.end()) {
            toggle->onValueChanged.RemoveListener(it->second);
            m_cellListeners.erase(it);
        }
        if (listen) {
            const int id = hero;
            // The returned id is kept because a lambda, unlike the member functions used for the
            // buttons, can only be removed through it.
            m_cellListeners[hero] = toggle->onValueChanged.AddListener([this, id](bool on) {
                // Toggles report being switched off as well. Only the one switched on selects its
                // hero, so the cell losing the selection causes no redraw.
                if (on) SelectCell(id);
            });
        }
    }
}

// The id is stored first because every refresh below reads it. A new display that depends on the
// shown hero needs its refresh added here.
void UIHeroesForm::SelectCell(int hero) {
    currentDisplayUnitId = hero;
    RefreshPreview();
    RefreshStats();
    RefreshActionButtons();
    RefreshCosts();
    RefreshBuyPrice();
    RefreshHeroTexts();
    RefreshGains();
    RefreshUpgradeButtonState();
}

// A hero without a data row gets an empty name and weapon text, so nothing of the previously shown
// hero remains. The level comes from the profile and is drawn either way.
void UIHeroesForm::RefreshHeroTexts() {
    auto row = dataCharacter->GetCharacterData(currentDisplayUnitId);
    Kit::SetText(heroName.get(), row ? row->Name() : std::string{});
    Kit::SetText(heroLevelText.get(),
                 plat::NetFormat(Kit::Word(WordIDs::UIHeroesForm_TopInfo_HeroLevel),
                                 Hero::HeroLevel(*dataPlayer->userData, currentDisplayUnitId)));
    Kit::SetText(weaponNameText.get(), row ? row->Career() : std::string{});
}

void UIHeroesForm::RefreshStats() {
    float atk = 0, def = 0, hp = 0;
    // The last argument is the level. Here it is -1, where RefreshGains names the level it wants.
    dataCharacter->GetHeroBaseAttr(currentDisplayUnitId, atk, def, hp, -1);
    Kit::SetText(atkValueText.get(), plat::DotNetFormat::Format(atk, "F1"));
    Kit::SetText(defValueText.get(), plat::DotNetFormat::Format(def, "F1"));
    Kit::SetText(hpValueText.get(), plat::DotNetFormat::Format(hp, "F1"));
}

// Shows what the next level would add, as the difference between the attributes at the current
// level and one above. An attack of 20 now and 22.5 at the next level gives "+(2.5)". When the
// hero cannot be upgraded the three texts are hidden and the level above is not asked for.
void UIHeroesForm::RefreshGains() {
    const bool canUpgrade = dataPlayer->CanUpgradeHero(currentDisplayUnitId);
    for (auto* t : {atkAddedValueText.get(), defAddedValueText.get(), hpAddedValueText.get()})
        if (t) Kit::SetActive(t->gameObject(), canUpgrade);
    if (!canUpgrade) return;
    const int level = Hero::HeroLevel(*dataPlayer->userData, currentDisplayUnitId);
    float a0 = 0, d0 = 0, h0 = 0, a1 = 0, d1 = 0, h1 = 0;
    dataCharacter->GetHeroBaseAttr(currentDisplayUnitId, a0, d0, h0, level);
    dataCharacter->GetHeroBaseAttr(currentDisplayUnitId, a1, d1, h1, level + 1);
    Kit::SetText(atkAddedValueText.get(), plat::NetFormat("+({0:F1})", a1 - a0));
    Kit::SetText(defAddedValueText.get(), plat::NetFormat("+({0:F1})", d1 - d0));
    Kit::SetText(hpAddedValueText.get(), plat::NetFormat("+({0:F1})", h1 - h0));
}

// An unlocked hero offers upgrade and select, a locked one buy and try. It must run again whenever
// the displayed hero or its unlocked state changes.
void UIHeroesForm::RefreshActionButtons() {
    const bool unlocked = IsUnlocked(currentDisplayUnitId);
    auto show = [](const plat::Handle<plat::Button>& b, bool on) {
        if (b) Kit::SetActive(b->gameObject(), on);
    };
    show(upgradeBtn, unlocked);
    show(selectHeroBtn, unlocked);
    show(buyBtn, !unlocked);
    show(tryBtn, !unlocked);
    // The hero already in use keeps a visible select button that cannot be pressed.
    if (plat::Button* select = selectHeroBtn.get())
        select->SetInteractable(unlocked && currentDisplayUnitId != dataPlayer->userData->currentUnitId);
    RefreshCosts();
}

void UIHeroesForm::RefreshCosts() {
    auto [tokenCost, cardCost] = dataPlayer->GetCurrentHeroUpgradeCost(currentDisplayUnitId);
    const Data::UserData& profile = *dataPlayer->userData;
    // A hero for which no cards were ever recorded has no entry and counts as holding 0.
    const int* cards = profile.heroCardDic.Find(currentDisplayUnitId);
    Kit::SetText(upgradeTokenNumText.get(), std::to_string(tokenCost));
    Kit::SetText(upgradeCardNumText.get(), std::to_string(cardCost));
    // Holding exactly the cost is enough: 100 tokens against a cost of 100 show the sufficient
    // colour, 99 the insufficient one. The cards below follow the same rule, and each cost is
    // coloured separately.
    if (auto* t = upgradeTokenNumText.get())
        t->color = profile.heroTokenNum < tokenCost ? insufficientColor : sufficientColor;
    if (auto* t = upgradeCardNumText.get())
        t->color = (cards ? *cards : 0) < cardCost ? insufficientColor : sufficientColor;
}

void UIHeroesForm::RefreshUpgradeButtonState() {
    plat::Button* button = upgradeBtn.get();
    if (!button) return;
    const int level = Hero::HeroLevel(*dataPlayer->userData, currentDisplayUnitId);
    plat::Transform* t = button->transform();
    // The two conditions are exact opposites, so either the maximum-level text or the cost shows,
    // never both.
    Hero::SetChildActive(t, "MaxLevelText", level >= heroMaxLevel);
    Hero::SetChildActive(t, "UpgradeNeedInfo", level < heroMaxLevel);
    Hero::SetChildActive(t, "RedPoint", dataPlayer->CanUpgradeHero(currentDisplayUnitId));
}

void UIHeroesForm::RefreshPreview() {
    plat::SkeletonGraphic* spine = heroSpine.get();
    auto row = dataCharacter->GetCharacterData(currentDisplayUnitId);
    if (!spine || !row) return;
    spine->SetSkeletonData(SpineLoadManage::Spine(row->SkeletonDataAsset()));
    // The graphic has to be initialized again after the asset is replaced, and before the
    // animation is set, so that the state belongs to the new skeleton.
    spine->Initialize(true);
    // The preview is mirrored horizontally for every hero except hero 2.
    spine->transform()->SetLocalScale(currentDisplayUnitId == 2 ? plat::Vector3{1, 1, 1}
                                                                : plat::Vector3{-1, 1, 1});
    // An asset without skeleton data has no "idle" to play, so the animation state is left
    // untouched.
    if (spine->skeletonData()) spine->state().SetAnimation(0, "idle", true);
}

void UIHeroesForm::RefreshBuyPrice() {
    auto row = dataCharacter->GetCharacterData(currentDisplayUnitId);
    Kit::SetText(buyPriceText.get(), row ? std::to_string(row->UnlockCardCost()) : std::string{});
}

// Draws a cell in one of three states: unlocked with upgrade cards, locked with some unlock cards
// collected, or locked with none. Cells are reused between states, so each branch must also switch
// off what another one may have left on. The caller passes the state, since MoveToUnlockedArea and
// OnUpgradeBtnClick already know it.
void UIHeroesForm::RefreshCell(int hero, bool unlocked) {
    plat::Transform* cell = HeroCell(hero);
    if (!cell) return;
    const Data::UserData& profile = *dataPlayer->userData;
    auto row = dataCharacter->GetCharacterData(hero);
    Hero::SetChildActive(cell, "Equip", hero == profile.currentUnitId);
    if (row) Hero::ShowChildSprite(cell, "IconParent/HeroIcon", "UnitIcon", row->UnitIcon());
    Kit::SetText(Hero::ChildText(cell, "LevelText"),
                 plat::NetFormat("LV.{0}", Hero::HeroLevel(profile, hero)));
    // Hidden for all states first; only the branch for a partly collected hero shows it again.
    Hero::SetChildActive(cell, "UnlockingText", false);
    // Unlock cards and upgrade cards are counted in separate dictionaries. This one matters only
    // while the hero is locked.
    const int* unlockCards = profile.heroUnlockCardDic.Find(hero);
    const int held = unlockCards ? *unlockCards : 0;
    if (unlocked) {
        Hero::SetChildActive(cell, "HeroCardBar", true);
        Hero::SetChildActive(cell, "BuyHeroInfo", false);
        Hero::SetChildActive(cell, "HeroCardBar/UnlockBarBg", false);
        Hero::SetChildActive(cell, "HeroCardBar/BarBg", true);
        const int* cards = profile.heroCardDic.Find(hero);
        const int have = cards ? *cards : 0;
        const int need = dataPlayer->GetCurrentHeroUpgradeCost(hero).second;
        Kit::SetText(Hero::ChildText(cell, "HeroCardBar/BarBg/CardNumText"),
                     plat::NetFormat(HeroCardNumText, have, need));
        Hero::ScaleFill(cell->Find("HeroCardBar/BarBg/BarFill"), have, need);
        Hero::SetChildActive(cell, "UpgradeIcon", dataPlayer->CanUpgradeHero(hero));
        plat::Console::Log("UpdateHeroCardNum: {}, {}", have, need);
    } else if (held > 0) {
        const int need = row ? row->UnlockCard() : 0;
        Hero::SetChildActive(cell, "HeroCardBar", true);
        Hero::SetChildActive(cell, "UnlockingText", true);
        Hero::SetChildActive(cell, "BuyHeroInfo", false);
        Hero::SetChildActive(cell, "HeroCardBar/BarBg", false);
        Hero::SetChildActive(cell, "HeroCardBar/UnlockBarBg", true);
        Kit::SetText(Hero::ChildText(cell, "HeroCardBar/UnlockBarBg/CardNumText"),
                     plat::NetFormat(HeroCardNumText, held, need));
        Hero::ScaleFill(cell->Find("HeroCardBar/UnlockBarBg/BarFill"), held, need);
        Hero::SetChildActive(cell, "UpgradeIcon", false);
        plat::Console::Log("UpdateHeroCardNum: {}, {}", held, need);
    } else {
        Hero::SetChildActive(cell, "BuyHeroInfo", true);
        Hero::SetChildActive(cell, "HeroCardBar/UnlockBarBg", false);
        Hero::SetChildActive(cell, "HeroCardBar", false);
        Hero::SetChildActive(cell, "UpgradeIcon", false);
    }
}

// The profile must already say the hero is unlocked, as this only moves and redraws the cell.
// Passing false keeps the cell's local placement, so the new area's layout can arrange it.
void UIHeroesForm::MoveToUnlockedArea(int hero) {
    plat::Transform* cell = HeroCell(hero);
    if (cell && unlockHeroArea) cell->SetParent(unlockHeroArea.get(), false);
    RefreshCell(hero, true);
}

// Unlocks a hero once enough unlock cards are held, without a click. Holding exactly the required
// number is enough, and a hero that requires 0 is unlocked even with no entry.
void UIHeroesForm::TryAutoUnlock(int hero) {
    auto row = dataCharacter->GetCharacterData(hero);
    if (!row) return;
    const int* held = dataPlayer->userData->heroUnlockCardDic.Find(hero);
    if ((held ? *held : 0) < row->UnlockCard()) return;
    dataPlayer->UnlockHero(hero, Data::HeroUnlockType::UnlockCard);
    MoveToUnlockedArea(hero);
    RebuildScroll();
}

void UIHeroesForm::RebuildScroll() {
    plat::ScrollRect* scroll = heroes.get();
    if (!scroll) return;
    // The content's layout is rebuilt before scrolling, because the position is a fraction of the
    // content's height and that changes when cells move between areas. A value of 1 is the top.
    if (plat::RectTransform* content = scroll->content.get())
        plat::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    scroll->SetVerticalNormalizedPosition(1.0f);
}

void UIHeroesForm::ShowTokens() {
    Kit::SetText(tokenNum.get(), IntStringUtility::IntToString2(dataPlayer->userData->heroTokenNum));
}

void UIHeroesForm::ShowGems() {
    Kit::SetText(gemNum.get(), IntStringUtility::IntToString2(dataPlayer->userData->gem));
}

void UIHeroesForm::OnUpgradeBtnClick() {
    const int hero = currentDisplayUnitId;
    // Checked again at the click, so nothing is spent when the hero cannot be upgraded, whatever
    // the button showed.
    if (!dataPlayer->CanUpgradeHero(hero)) return;
    Kit::PlaySound(EnumSound::Sound_UI_HeroLvup);
    if (plat::SkeletonGraphic* fx = upgradeSpine.get()) {
        fx->gameObject()->SetActive(true);
        if (fx->skeletonData()) {
            // The animation can finish after the graphic is gone, so the callback holds a handle
            // and looks the object up again instead of keeping the pointer.
            plat::Handle<plat::SkeletonGraphic> handle = fx;
            auto entry = fx->state().SetAnimation(0, "play", false);
            if (entry) {
                entry->Complete.Bind(this, [handle](plat::TrackEntry&) {
                    if (plat::SkeletonGraphic* g = handle.get()) g->gameObject()->SetActive(false);
                });
            }
        } else {
            // With no animation to play, no completion would come to hide the effect, so it is
            // hidden at once.
            fx->gameObject()->SetActive(false);
        }
    }
    // Both costs are read before the level is raised and before anything is paid, so the payment
    // matches the upgrade just checked.
    auto [tokenCost, cardCost] = dataPlayer->GetCurrentHeroUpgradeCost(hero);
    dataPlayer->AddHeroToken(-tokenCost, "UpgradeHero", "UpgradeHero", true);
    ShowTokens();
    dataPlayer->AddHeroCard(hero, -cardCost, "UpgradeHero");
    // A hero at level 4 is stored and shown as 5. The new level must be in the profile before the
    // refreshes below, which read it from there.
    heroLevel = Hero::HeroLevel(*dataPlayer->userData, hero) + 1;
    dataPlayer->userData->heroLevelDic.Set(hero, heroLevel);
    Kit::SetText(heroLevelText.get(),
                 plat::NetFormat(Kit::Word(WordIDs::UIHeroesForm_TopInfo_HeroLevel), heroLevel));
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->LogHeroUpgradeDesign(hero, heroLevel);
    RefreshStats();
    RefreshCosts();
    RefreshUpgradeButtonState();
    RefreshCell(hero, true);
    RefreshGains();
    Kit::Fire(ChangeUserGuidePosEventArgs::Create(nullptr));
}

void UIHeroesForm::OnBuyBtnClick() {
    const int hero = currentDisplayUnitId;
    auto row = dataCharacter->GetCharacterData(hero);
    if (!row || IsUnlocked(hero)) return;
    const int price = row->UnlockCardCost();
    // A price equal to the gems held is accepted: 300 gems buy a hero costing 300.
    if (price > dataPlayer->userData->gem) return;
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    dataPlayer->AddGem(-price, "Unlock", "UnlockHero", true);
    // The unlock comes before the redraw, since RefreshActionButtons asks the profile whether to
    // show the buy or the upgrade buttons.
    dataPlayer->UnlockHero(hero, Data::HeroUnlockType::Diamond);
    RefreshActionButtons();
    MoveToUnlockedArea(hero);
    RefreshGains();
    RefreshUpgradeButtonState();
    RebuildScroll();
}

void UIHeroesForm::OnSelectHeroBtnClick() {
    plat::Button* select = selectHeroBtn.get();
    if (!select || !select->interactable()) return;
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    Data::UserData& profile = *dataPlayer->userData;
    // The old hero's mark must be removed while the profile still names that hero; after the
    // assignment below its cell could no longer be found this way.
    Hero::SetChildActive(HeroCell(profile.currentUnitId), "Equip", false);
    select->SetInteractable(false);
    profile.currentUnitId = currentDisplayUnitId;
    Hero::SetChildActive(HeroCell(currentDisplayUnitId), "Equip", true);
    Kit::Fire(UpdateHeroInfoEventArgs::Create());
    RefreshUpgradeButtonState();
}

// Starts a battle with the displayed hero without buying it. The profile's current hero stays
// unchanged; the trial hero is passed on in the troop event.
void UIHeroesForm::OnTryBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    Data::UserData& profile = *dataPlayer->userData;
    // The trial clears the battle's balls, cards and stats: an interrupted battle would lose its data.
    if (profile.isInBattle) {
        plat::Log::Warning("Hero trial refused: an interrupted battle is saved and would lose its data.");
        return;
    }
    profile.ballNum = BIorF(0);
    profile.cardLevelDic.Clear();
    profile.heroStatsDic.Clear();
    // Without wave data the trial falls back to chapter 11. The same chapter goes to both the
    // level event and the battle form, so the two agree.
    const int chapter = dataWave ? dataWave->GetFirstChapterIdByGroupId(tryHeroWaveGroupId) : 11;
    Kit::Fire(LoadLevelEventArgs::Create(chapter, 1, 1, true));
    OpenForm(EnumUIForm::UIBattlingForm, UIBattlingParam::Create(false, chapter, 1, 1));
    profile.isTryHero = true;
    Kit::Fire(SendTroopEventArgs::Create(currentDisplayUnitId, false, false, nullptr));
    Close();
}

void UIHeroesForm::OnAbilitiesBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // The id is copied before the form closes, so the next screen gets the hero that was displayed
    // at the click.
    const int hero = currentDisplayUnitId;
    Close();
    OpenForm(EnumUIForm::UIHeroesAbilitiesForm, UIHeroesAbilitiesParam::Create(hero));
}

void UIHeroesForm::OnCardsBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    OpenForm(EnumUIForm::UICardSkillForm, nullptr);
}

void UIHeroesForm::OnUnitsBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // Emptied first, or every further click would add all the units again. The list is passed by
    // address, so it has to be a member that outlives this call.
    m_units.clear();
    if (::DataComponent* data = GameEntry::Data()) {
        if (auto* units = data->GetData<Data::DataUnit>())
            for (const auto& [id, unit] : units->GetAllUnitData()) m_units.push_back(unit);
    }
    OpenForm(EnumUIForm::UIChooseUnitForm, &m_units);
}

void UIHeroesForm::OnSkillsBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    const int hero = currentDisplayUnitId;
    Close();
    OpenForm(EnumUIForm::UIHeroesSkillForm, UIHeroesSkillsParam::Create(hero));
}

void UIHeroesForm::OnAddHeroTokenBtnClick() {
    dataPlayer->AddHeroToken(10000, "GM", "GMHeroTokenAdded", true);
    ShowTokens();
}

// The popup follows the toggle, so code that wants it closed switches the toggle off instead of
// hiding the popup itself.
void UIHeroesForm::OnWeaponToggle(bool on) {
    Kit::SetActive(descPopup, on);
}

// A click that reaches the form itself closes the weapon popup by way of OnWeaponToggle. Nothing
// happens when the toggle is already off.
void UIHeroesForm::OnPointerClick(plat::PointerEventData&) {
    if (plat::Toggle* weapon = heroWeaponToggle.get()) weapon->SetIsOn(false);
}

// OnBuyBtnClick does not redraw the gem count itself; this handler does so when the diamond event
// arrives.
void UIHeroesForm::OnDiamondChange(void*, plat::GameEventArgs&) {
    ShowGems();
}

void UIHeroesForm::OnMainFormToggle(void*, plat::GameEventArgs& e) {
    // The cast relies on this handler being subscribed only under the id of
    // MainFormTogglesEventArgs. Subscribing it to another event would make the cast invalid.
    auto& toggle = static_cast<MainFormTogglesEventArgs&>(e);
    if (toggle.ToggleType != MainFormToggleType::Heroes) Close();
}

}  // namespace Varnel
