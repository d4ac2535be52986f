/*
 * Runs the main screen: five tabs that open their pages, the gem and coin counters, the hero
 * panel, and the locks and red points on the tabs. OnInit finds the widgets, OnOpen subscribes to
 * events and brings the display up to date, and from then on events drive the changes. The tabs
 * share one table, and arrays in tab order have to agree with it. Fly-animation events hide a
 * counter and show it again, with OnUpdate as the fallback when they stop coming.
 */
#include "GameMain/Scripts/UI/UIMainForm.h"

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Event/BattlePrepareFormToggleChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs2.h"
#include "GameMain/Scripts/Event/MainFormAwardIconChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormBottomToggleOrderChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/OpenHeroPageEventArgs.h"
#include "GameMain/Scripts/Event/OpenMainFormSuccessEventArgs.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerGemsShortageEventArgs.h"
#include "GameMain/Scripts/Event/RefreshMainFormRedPointEventArgs.h"
#include "GameMain/Scripts/Event/ResetMainFormEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIMainParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIUnlockNewFunctionParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIMainForm);

using Data::FunctionUnlockType;
using Data::RedPointTypeEnum;

namespace {

// A missing parent or path gives null, so a tab can do without an optional child.
plat::GameObject* ChildObject(plat::Transform* parent, const char* path) {
    plat::Transform* t = parent ? parent->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(nullptr, e);
}

void OpenScreen(EnumUIForm screen, void* userData = nullptr) {
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, screen, userData);
}

void PlayTap() {
    if (plat::SoundModule* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, EnumSound::Sound_UI_Tap);
}

}  // namespace

// Amounts that fit in 64 bits, up to 9,223,372,036,854,775,807, go through the integer formatter;
// larger ones need the big-integer one.
std::string UIMainForm::CoinText(const BIorF& coins) {
    std::int64_t whole = 0;
    if (coins.bi.TryToInt64(whole)) return IntStringUtility::IntToString2(whole);
    return IntStringUtility::BigIntegerToString02(coins.bi);
}

// Row order is tab order: OnInit copies row i into m_tabs[i], and the label, word and handler
// arrays go by the same position, so a new or moved tab has to change in all of them. The last
// number is the red point type, with 0 for a tab that has none.
const std::array<UIMainForm::TabSpec, 5> UIMainForm::TabSpecs = {{
    {MainFormToggleType::Shop, "shop_toggle", EnumUIForm::UIShopForm, false, false, true,
     static_cast<int>(RedPointTypeEnum::MainFormShop)},
    {MainFormToggleType::Gear, "gear_toggle", EnumUIForm::UIEquipForm, true, true, true,
     static_cast<int>(RedPointTypeEnum::MainFormGear)},
    {MainFormToggleType::Battle, "battle_toggle", EnumUIForm::UIBattlePrepareForm, true, true, true, 0},
    {MainFormToggleType::Heroes, "heroes_toggle", EnumUIForm::UIHeroesForm, false, false, false,
     static_cast<int>(RedPointTypeEnum::MainFormHero)},
    {MainFormToggleType::Upgrade, "upgrade_toggle", EnumUIForm::UIUpgradeAttributeForm, true, false, true,
     static_cast<int>(RedPointTypeEnum::MainFormUpgrade)},
}};

// levelExp holds the total experience at which a level starts, so exp is compared as it is and not
// reduced on the way up. With rows 1: 0, 2: 100, 3: 250, level 1 and exp 130: 130 reaches 100 but
// not 250, so the level is 2 and the fill is (130 - 100) / 150 = 0.2.
UIMainForm::LevelProgress UIMainForm::ComputeLevel(int level, float exp,
                                                   const plat::OrderedDictionary<int, int>& levelExp) {
    int l = level;
    // Can climb several levels in one call and stops at the first missing row, which acts as the
    // top level; the fill then stays 0, as there is no next row.
    while (const int* next = levelExp.Find(l + 1)) {
        if (exp < static_cast<float>(*next)) break;
        ++l;
    }
    float fill = 0;
    const int* next = levelExp.Find(l + 1);
    const int* current = levelExp.Find(l);
    if (next) {
        float base = current ? static_cast<float>(*current) : 0.0f;
        float span = static_cast<float>(*next) - base;
        fill = span > 0 ? std::abs(exp - base) / span : 0.0f;
    }
    return {l, fill};
}

void UIMainForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    for (int i = 0; i < TabCount; ++i) m_tabs[i].look = TabSpecs[i];
    UIBehavior* behavior = FormLookup::Behavior(gameObject());
    m_behavior = behavior;
    for (Tab& tab : m_tabs) {
        plat::Toggle* toggle = behavior->FindToggle(tab.look.objectName);
        tab.toggle = toggle;
        // A missing tab is logged and skipped with its handles left empty; the other tabs are
        // still set up.
        if (!toggle) {
            plat::Log::Error("UIMainForm: the tab '{}' is missing.", tab.look.objectName);
            continue;
        }
        plat::Transform* t = toggle->transform();
        tab.canvas = toggle->gameObject()->GetComponent<plat::Canvas>();
        tab.toggleInfo = t->Find("ToggleInfo");
        tab.icon = t->Find("ToggleInfo/icon");
        tab.redPointObject = ChildObject(t, "Background/red_point");
        tab.unlockMask = ChildObject(t, "unlock_mask");
    }
    const char* labels[TabCount] = {"ShopText", "GearText", "BattleText", "HeroesText", "UpgradeText"};
    for (int i = 0; i < TabCount; ++i) m_tabTexts[i] = behavior->FindTextMeshProUGUI(labels[i]);
    gem_num = behavior->FindTextMeshProUGUI("gem_num");
    coin_num = behavior->FindTextMeshProUGUI("coin_num");
    coinGroup = behavior->FindGameObject("coin");
    gemGroup = behavior->FindGameObject("gem");
    bottom_toggles = behavior->FindGameObject("bottom_toggles");
    top_info = behavior->FindGameObject("top_info");
    mainBg = behavior->FindGameObject("MainBg");
    heroInfo = behavior->FindGameObject("HeroInfo");
    rightTopInfo = behavior->FindGameObject("RightTopInfo");
    setting_btn = behavior->FindButton("setting_btn");
    if (plat::Transform* info = behavior->FindTransForm("HeroInfo")) {
        if (plat::Transform* icon = info->Find("HeroAvatar/Bg/HeroIcon"))
            heroIcon = icon->gameObject()->GetComponent<plat::Image>();
        levelFill = info->Find("HeroLevel/Bg/Fill");
        if (plat::Transform* text = info->Find("HeroLevel/LevelText"))
            levelText = text->gameObject()->GetComponent<plat::Text>();
    }
    gmTools = behavior->FindGameObject("gm_tools");
    gmAddGemBtn = behavior->FindButton("gm_add_gem_btn");
    gmAddCoinBtn = behavior->FindButton("gm_add_coin_btn");
    // The tool buttons get their listeners here and not in OnOpen, and only when the tools are
    // enabled; OnClose leaves them in place for a reuse.
    FormLookup::SetActive(gmTools, DevTools::Enabled());
    if (DevTools::Enabled()) {
        if (plat::Button* b = gmAddGemBtn.get()) b->onClick.AddListener(this, &UIMainForm::OnAddGemBtnClick);
        if (plat::Button* b = gmAddCoinBtn.get())
            b->onClick.AddListener(this, &UIMainForm::OnAddCoinBtnClick);
    }
    // Either module can be null; the methods below test for that or are called after such a test.
    m_dataPlayer = FindData<Data::DataPlayer>();
    m_dataLevel = FindData<Data::DataLevel>();
}

void UIMainForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    m_param = static_cast<UIMainParam*>(userData);
    // Without a param nothing below runs: no events are subscribed and no page is opened.
    if (!m_param) {
        plat::Log::Error("uiMainParam is nil");
        return;
    }
    if (m_dataPlayer) m_dataPlayer->userData->totalPlayNum += 1;
    WireEvents();
    RefreshRedPoints();
    // The battle tab goes on without running any tab handler, also on a reused instance whose
    // listeners already exist.
    for (Tab& tab : m_tabs) {
        if (plat::Toggle* toggle = tab.toggle.get())
            toggle->SetIsOnWithoutNotify(tab.look.type == MainFormToggleType::Battle);
        ApplyToggleLook(tab, tab.look.type == MainFormToggleType::Battle);
    }
    AddTabListeners();
    if (plat::Button* b = setting_btn.get()) b->onClick.AddListener(this, &UIMainForm::OnSettingBtnClick);
    // Opened explicitly, since turning the battle tab on silently did not go through OnToggle.
    OpenScreen(EnumUIForm::UIBattlePrepareForm);
    Fire(OpenMainFormSuccessEventArgs::Create());
    RefreshCounters();
    RefreshHeroInfo();
    // The unlock table is filled before the check asks for unlock states. The check also follows
    // RefreshRedPoints, so the shop dot it may turn on is not overwritten.
    SeedFunctionUnlocks();
    CheckFunctionUnlocks();
    InitLocalization();
}

void UIMainForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = setting_btn.get()) b->onClick.RemoveListener(this, &UIMainForm::OnSettingBtnClick);
    // Handlers go with the form's subscriber (the base close); the tab listeners stay for a reuse.
    UGuiFormEx::OnClose(isShutdown, userData);
}

// Needed at each opening, because the base close drops the subscriptions of the previous one.
void UIMainForm::WireEvents() {
    using H = plat::EventHandler;
    Subscribe(PlayerDiamondChangeEventArgs::EventId, H::Of(this, &UIMainForm::OnPlayerDiamondChange));
    Subscribe(PlayerCoinChangeEventArgs::EventId, H::Of(this, &UIMainForm::OnPlayerCoinChange));
    Subscribe(BattleStateChangedEventArgs::EventId, H::Of(this, &UIMainForm::OnBattleStateChanged));
    Subscribe(MainFormAwardIconChangeEventArgs::EventId, H::Of(this, &UIMainForm::OnAwardIconChange));
    Subscribe(BattlePrepareFormToggleChangeEventArgs::EventId,
              H::Of(this, &UIMainForm::OnBattlePrepareToggle));
    Subscribe(ResetMainFormEventArgs::EventId, H::Of(this, &UIMainForm::OnResetMainForm));
    Subscribe(RefreshMainFormRedPointEventArgs::EventId, H::Of(this, &UIMainForm::OnRefreshRedPoint));
    Subscribe(ItemUIChangeEventArgs::EventId, H::Of(this, &UIMainForm::OnItemUIChange));
    Subscribe(PlayerGemsShortageEventArgs::EventId, H::Of(this, &UIMainForm::OnGemsShortage));
    Subscribe(ItemUIChangeEventArgs2::EventId, H::Of(this, &UIMainForm::OnItemUIChange2));
    Subscribe(UpdateHeroInfoEventArgs::EventId, H::Of(this, &UIMainForm::OnUpdateHeroInfo));
    Subscribe(OpenHeroPageEventArgs::EventId, H::Of(this, &UIMainForm::OnOpenHeroPage));
    Subscribe(MainFormBottomToggleOrderChangeEventArgs::EventId,
              H::Of(this, &UIMainForm::OnBottomToggleOrderChange));
}

void UIMainForm::AddTabListeners() {
    // Once per instance: a reused screen keeps them, and a second set would run every handler twice.
    if (m_tabListenersAdded) return;
    m_tabListenersAdded = true;
    // Position i must be the handler of row i in TabSpecs, or a tab would act for another one.
    void (UIMainForm::*handlers[TabCount])(bool) = {&UIMainForm::OnShopToggle, &UIMainForm::OnGearToggle,
                                                    &UIMainForm::OnBattleToggle, &UIMainForm::OnHeroesToggle,
                                                    &UIMainForm::OnUpgradeToggle};
    for (int i = 0; i < TabCount; ++i)
        if (plat::Toggle* toggle = m_tabs[i].toggle.get())
            toggle->onValueChanged.AddListener(this, handlers[i]);
}

// The sorting order moves by one relative to its current value, so the raised flag is needed: from
// order 5, turning on gives 6, a repeated call leaves 6, and turning off gives 5 again. Without
// the flag, repeats would drift. The icon's position and scale are absolute and can be set again
// freely.
void UIMainForm::ApplyToggleLook(Tab& tab, bool isOn) {
    if (tab.raised != isOn) {
        if (plat::Canvas* canvas = tab.canvas.get())
            canvas->SetSortingOrder(canvas->sortingOrder() + (isOn ? 1 : -1));
        tab.raised = isOn;
    }
    if (plat::Transform* icon = tab.icon.get()) {
        icon->SetLocalPosition(isOn ? plat::Vector3(0, 32, 0) : plat::Vector3(0, 0, 0));
        float s = isOn ? 1.3f : 1.0f;
        icon->SetLocalScale({s, s, s});
    }
}

// Handles both directions. Turning on shows the parts of the main screen that go with the tab,
// announces the change and opens the page; turning off works out the red point again, which may
// have changed while the page was in use.
void UIMainForm::OnToggle(int index, bool isOn) {
    Tab& tab = m_tabs[index];
    ApplyToggleLook(tab, isOn);
    if (isOn) {
        FormLookup::SetActive(heroInfo, tab.look.heroInfo);
        if (plat::Button* b = setting_btn.get()) b->gameObject()->SetActive(tab.look.settingBtn);
        FormLookup::SetActive(rightTopInfo, tab.look.rightTopInfo);
        PlayTap();
        Fire(MainFormTogglesEventArgs::Create(tab.look.type));
        OpenScreen(tab.look.screen);
        // Visiting the shop clears its dot; leaving it asks CheckRedPoint again through the code
        // below.
        if (tab.look.type == MainFormToggleType::Shop) FormLookup::SetActive(tab.redPointObject, false);
        return;
    }
    if (tab.look.redPoint != 0) RefreshRedPoint(tab);
}

void UIMainForm::SwitchTabOn(MainFormToggleType type) {
    // SetIsOn notifies, unlike the silent call in OnOpen, so the tab's handler runs and opens the
    // page.
    if (plat::Toggle* toggle = m_tabs[Index(type)].toggle.get()) toggle->SetIsOn(true);
}

void UIMainForm::OnSettingBtnClick() {
    PlayTap();
    OpenScreen(EnumUIForm::UISettingForm);
}

void UIMainForm::InitLocalization() {
    const WordIDs words[TabCount] = {
        WordIDs::UIMainForm_ToggleInfo_ShopText, WordIDs::UIMainForm_ToggleInfo_GrarText,
        WordIDs::UIMainForm_ToggleInfo_BattleText, WordIDs::UIMainForm_ToggleInfo_HeroText,
        WordIDs::UIMainForm_ToggleInfo_UpgradeText};
    for (int i = 0; i < TabCount; ++i) UIText::SetWord(m_tabTexts[i].get(), words[i]);
}

void UIMainForm::functionUnlockPoint(EnumFunction function, bool flag) {
    // A false flag is ignored: an unlock is recorded here but not taken back.
    if (!flag || !m_dataPlayer) return;
    bool& entry = m_dataPlayer->userData->unlockFunctionInfo[function];
    if (!entry) entry = true;
}

void UIMainForm::OnAddGemBtnClick() {
    if (m_dataPlayer) m_dataPlayer->AddGem(100000, "GM", "GMGemAdded", true);
}

void UIMainForm::OnAddCoinBtnClick() {
    if (!m_dataPlayer) return;
    // Comes before the animation, which takes the current count as its target. From 5000 coins the
    // profile goes to 15000, and the 10 icons step through 6000, 7000 and so on up to 15000.
    m_dataPlayer->AddCoin(BIorF(static_cast<std::int64_t>(10000)), "GM", "GMCoinAdded", true);
    // Testers see the coins fly in, as they do after a battle.
    CounterFlyAnimation::Play(UIItemsFlyParam::ItemType::COIN, 10000, 10);
}

void UIMainForm::OnAddDungeonKeyClick() {
    if (m_dataPlayer) m_dataPlayer->AddDungeonKey(300, "GM");
}

// --- Red points, counters, hero info ---

void UIMainForm::RefreshRedPoint(Tab& tab) {
    // A type of 0 means the tab has no red point, as for the battle tab; its object is left as it
    // is.
    if (tab.look.redPoint == 0 || !m_dataPlayer) return;
    FormLookup::SetActive(tab.redPointObject,
                          m_dataPlayer->CheckRedPoint(static_cast<RedPointTypeEnum>(tab.look.redPoint)));
}

void UIMainForm::RefreshRedPoints() {
    for (Tab& tab : m_tabs) RefreshRedPoint(tab);
}

void UIMainForm::RefreshGemCounter() {
    if (plat::Text* t = gem_num.get(); t && m_dataPlayer)
        t->SetText(IntStringUtility::IntToString2(m_dataPlayer->userData->gem));
}

void UIMainForm::RefreshCounters() {
    RefreshGemCounter();
    if (plat::Text* t = coin_num.get(); t && m_dataPlayer)
        t->SetText(CoinText(m_dataPlayer->userData->coinNum));
}

void UIMainForm::RefreshHeroInfo() {
    if (!m_dataPlayer) return;
    auto& user = *m_dataPlayer->userData;
    FormLookup::ShowSprite(
        heroIcon.get(),
        SpriteLoadManage::Sprite("UnitIcon", plat::NetFormat("ui_unit_{0}", user.currentUnitId)));
    if (!m_dataLevel) return;
    // The level is worked out from the experience at display time, because the stored one may lag
    // behind it.
    LevelProgress progress = ComputeLevel(user.playerLevel, user.exp, m_dataLevel->GetPlayerLevelExpDic());
    if (plat::Transform* fill = levelFill.get()) {
        // The bar is filled by scaling it on x, 0.2 for a fifth; y and z keep their values.
        plat::Vector3 scale = fill->localScale();
        scale.x = progress.fill;
        fill->SetLocalScale(scale);
    }
    if (plat::Text* t = levelText.get()) t->SetText(std::to_string(progress.level));
    // A refresh can thus raise the stored level. The experience is not reduced, since the table
    // holds totals.
    if (progress.level != user.playerLevel) user.playerLevel = progress.level;
}

// --- Function unlocks ---

void UIMainForm::SeedFunctionUnlocks() {
    if (!m_dataPlayer) return;
    auto& dic = m_dataPlayer->userData->functionUnlockDic;
    // Seeds an empty table alone; with entries present, seeding again would reset the unlock flags
    // already set.
    if (!dic.Empty()) return;
    for (FunctionUnlockType t :
         {FunctionUnlockType::Upgrade, FunctionUnlockType::Shop, FunctionUnlockType::Gear,
          FunctionUnlockType::Hero, FunctionUnlockType::ChapterChest})
        dic.Set(t, {false, false});
}

void UIMainForm::ApplyLock(Tab& tab, bool unlocked, bool interactable) {
    // The mask is taken away here but not put back, while the toggle follows interactable both
    // ways.
    if (unlocked) FormLookup::SetActive(tab.unlockMask, false);
    if (plat::Toggle* toggle = tab.toggle.get()) toggle->SetInteractable(interactable);
}

void UIMainForm::OpenUnlockPopup(FunctionUnlockType type, Tab& tab) {
    // m_dataPlayer must not be null here; the callers return early in that case.
    OpenScreen(EnumUIForm::UIUnlockNewFunction, UIUnlockNewFunctionParam::Create(type, tab.toggleInfo.get()));
    // Marked shown also when the popup was refused: it is asked for once.
    m_dataPlayer->SetFunctionUnlockFormShow(type);
}

// Runs on opening and when a battle stops. Upgrade, gear and heroes follow one pattern: unlocked
// but not yet shown asks for the popup, and the tab is usable as soon as it is unlocked. The
// heroes popup has one more condition, and the shop has a rule of its own.
void UIMainForm::CheckFunctionUnlocks() {
    if (!m_dataPlayer) return;
    Tab& upgrade = m_tabs[Index(MainFormToggleType::Upgrade)];
    auto [upUnlocked, upShown] = m_dataPlayer->CheckFunctionUnlockedAndShow(FunctionUnlockType::Upgrade);
    if (upUnlocked && !upShown) {
        OpenUnlockPopup(FunctionUnlockType::Upgrade, upgrade);
        Fire(ChangeUserGuidePosEventArgs::Create(upgrade.toggleInfo.get()));
    }
    ApplyLock(upgrade, upUnlocked, upUnlocked);

    Tab& shop = m_tabs[Index(MainFormToggleType::Shop)];
    auto [shopUnlocked, shopShown] = m_dataPlayer->CheckFunctionUnlockedAndShow(FunctionUnlockType::Shop);
    // The shop opens no popup here and stays locked until its unlock has also been marked as
    // shown. Its dot goes on with each such check and stays until the shop is visited or the red
    // points are refreshed.
    if (shopUnlocked && shopShown) {
        FormLookup::SetActive(shop.unlockMask, false);
        FormLookup::SetActive(shop.redPointObject, true);
    }
    if (plat::Toggle* toggle = shop.toggle.get()) toggle->SetInteractable(shopUnlocked && shopShown);

    Tab& gear = m_tabs[Index(MainFormToggleType::Gear)];
    auto [gearUnlocked, gearShown] = m_dataPlayer->CheckFunctionUnlockedAndShow(FunctionUnlockType::Gear);
    if (gearUnlocked && !gearShown) {
        plat::Log::Info("Unlock gear");
        OpenUnlockPopup(FunctionUnlockType::Gear, gear);
    }
    ApplyLock(gear, gearUnlocked, gearUnlocked);

    Tab& heroes = m_tabs[Index(MainFormToggleType::Heroes)];
    auto [heroUnlocked, heroShown] = m_dataPlayer->CheckFunctionUnlockedAndShow(FunctionUnlockType::Hero);
    // Read afresh, because the gear block above may have marked its popup as shown a moment ago.
    // The heroes popup waits for that mark, while the heroes tab itself becomes usable on
    // unlocking alone.
    bool gearShownNow = std::get<1>(m_dataPlayer->CheckFunctionUnlockedAndShow(FunctionUnlockType::Gear));
    if (heroUnlocked && !heroShown && gearShownNow) OpenUnlockPopup(FunctionUnlockType::Hero, heroes);
    ApplyLock(heroes, heroUnlocked, heroUnlocked);
}

// --- Event handlers ---

void UIMainForm::OnPlayerDiamondChange(void*, plat::GameEventArgs&) {
    RefreshGemCounter();
}

// Writes the text and leaves the visibility alone, so a counter hidden for flying icons stays
// hidden until its run ends.
void UIMainForm::OnPlayerCoinChange(void*, plat::GameEventArgs&) {
    if (plat::Text* t = coin_num.get(); t && m_dataPlayer)
        t->SetText(CoinText(m_dataPlayer->userData->coinNum));
}

void UIMainForm::OnBattleStateChanged(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<BattleStateChangedEventArgs*>(&e);
    if (!ne) return;
    switch (ne->StateAfterChange) {
        case BattleState::Stop:
            m_battleState = BattleState::Stop;
            if (plat::SoundModule* sound = GameEntry::Sound()) {
                // Has to come before the music starts, or it would silence that too.
                sound->StopAllLoadedSounds();
                SoundExtension::PlaySound(*sound, EnumSound::BGM0);
            }
            FormLookup::SetActive(bottom_toggles, true);
            FormLookup::SetActive(top_info, true);
            FormLookup::SetActive(mainBg, true);
            OpenScreen(EnumUIForm::UIBattlePrepareForm);
            CheckFunctionUnlocks();
            // Follows the unlock check, so the dots end up as CheckRedPoint gives them, the shop's
            // included.
            RefreshRedPoints();
            break;
        case BattleState::Battling:
            m_battleState = BattleState::Battling;
            FormLookup::SetActive(bottom_toggles, false);
            FormLookup::SetActive(top_info, false);
            FormLookup::SetActive(mainBg, false);  // the battlefield shows through
            break;
        default:
            break;
    }
}

void UIMainForm::OnAwardIconChange(void*, plat::GameEventArgs&) {}

void UIMainForm::OnBattlePrepareToggle(void*, plat::GameEventArgs&) {
    SwitchTabOn(MainFormToggleType::Battle);
}

void UIMainForm::OnResetMainForm(void*, plat::GameEventArgs&) {
    SwitchTabOn(MainFormToggleType::Battle);
}

void UIMainForm::OnRefreshRedPoint(void*, plat::GameEventArgs&) {}

void UIMainForm::OnItemUIChange(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<ItemUIChangeEventArgs*>(&e);
    if (!ne) return;
    // Gems are redrawn from the profile and not from the numbers in the event; coins are accepted
    // without a change here.
    if (ne->itemType == UIItemsFlyParam::ItemType::GEM)
        RefreshGemCounter();
    else if (ne->itemType != UIItemsFlyParam::ItemType::COIN)
        plat::Log::Error("错误的物品类型");
}

void UIMainForm::OnGemsShortage(void*, plat::GameEventArgs&) {
    // Set before the switch, so it is in place by the time the shop page opens.
    if (m_dataPlayer) m_dataPlayer->isGem = true;
    SwitchTabOn(MainFormToggleType::Shop);
}

// Follows one counter through a fly animation: the first event hides its group and starts the
// timer, events in between restart the timer, and the last writes the final count and shows the
// group. The counts in between are not drawn, as the group is hidden then.
void UIMainForm::OnItemUIChange2(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<ItemUIChangeEventArgs2*>(&e);
    if (!ne) return;
    plat::Handle<plat::GameObject>* group = nullptr;
    plat::Text* counter = nullptr;
    if (ne->itemType == UIItemsFlyParam::ItemType::GEM) {
        group = &gemGroup;
        counter = gem_num.get();
    } else if (ne->itemType == UIItemsFlyParam::ItemType::COIN) {
        group = &coinGroup;
        counter = coin_num.get();
    } else {
        plat::Log::Error("错误的物品类型");
        return;
    }
    // Below zero means no run is in progress; from zero up it is the time since the last event.
    float& hiddenFor = group == &gemGroup ? m_gemHiddenFor : m_coinHiddenFor;
    if (ne->IsFirst) {
        FormLookup::SetActive(*group, false);
        hiddenFor = 0;
    } else if (hiddenFor >= 0) {
        // A step that arrives after the timeout has ended the run does not start the timer again.
        hiddenFor = 0;
    }
    if (ne->IsLast) {
        if (counter) counter->SetText(CoinText(ne->ToItemCount));
        FormLookup::SetActive(*group, true);
        hiddenFor = -1;
    }
}

// Brings back a counter whose run has stopped sending events, for example because the fly screen
// was closed early. An event resets the time, so the limit applies to the gap between events and
// not to the whole animation. Real time is used, so it also counts while the time scale is 0.
void UIMainForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    for (float* hiddenFor : {&m_coinHiddenFor, &m_gemHiddenFor}) {
        if (*hiddenFor < 0) continue;
        *hiddenFor += realElapseSeconds;
        if (*hiddenFor < CounterHiddenTimeout) continue;
        *hiddenFor = -1;
        plat::Log::Warning("UIMainForm: a counter animation never finished; showing the counter again.");
        // The final count did not come by event, so it is taken from the profile.
        RefreshCounters();
        FormLookup::SetActive(hiddenFor == &m_coinHiddenFor ? coinGroup : gemGroup, true);
    }
}

void UIMainForm::OnUpdateHeroInfo(void*, plat::GameEventArgs&) {
    RefreshHeroInfo();
}

// The same heroes step as in CheckFunctionUnlocks, but without waiting for the gear popup. It
// updates the tab's lock and does not switch to the tab.
void UIMainForm::OnOpenHeroPage(void*, plat::GameEventArgs&) {
    if (!m_dataPlayer) return;
    Tab& heroes = m_tabs[Index(MainFormToggleType::Heroes)];
    auto [unlocked, shown] = m_dataPlayer->CheckFunctionUnlockedAndShow(FunctionUnlockType::Hero);
    if (unlocked && !shown) OpenUnlockPopup(FunctionUnlockType::Hero, heroes);
    ApplyLock(heroes, unlocked, unlocked);
}

void UIMainForm::OnBottomToggleOrderChange(void*, plat::GameEventArgs&) {
    plat::GameObject* bar = bottom_toggles.get();
    if (!bar) return;
    plat::Transform* t = bar->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        plat::Transform* info = t->GetChild(i)->Find("ToggleInfo");
        if (!info) continue;
        // This is the canvas on ToggleInfo, not the one on the tab that ApplyToggleLook moves;
        // without the override it sorts with its parent canvas again.
        if (auto* canvas = info->gameObject()->GetComponent<plat::Canvas>())
            canvas->SetOverrideSorting(false);
    }
}

}  // namespace Varnel
