/*
 * Drives one unit's upgrade panel in battle, where four buttons buy an extra unit, power, health
 * or attack speed. A click or a hold runs the kind's handler, which calls Pay, raises that kind's
 * counter, redraws the labels and fires an event with the new value. Prices and values are
 * recomputed from those counters, the unlock number and the unit's base data, so a counter has to
 * change before a refresh. Food, unit count, unit cap and free upgrades arrive as events and are
 * cached here, and the buttons are opened or closed from those cached copies.
 */
#include "GameMain/Scripts/UI/UIBattleUnitUpgradeInfoCell.h"

#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Unit/UnitData.h"
#include "GameMain/Scripts/Definition/GuideStep.h"
#include "GameMain/Scripts/Event/BattleFoodChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormOurUnitMaxNumChangeEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormOurUnitNumEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormUnitFreeUpgradeEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitUpgradeEventArgs.h"
#include "GameMain/Scripts/Event/FoodDropEventArgs.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/RefreshUnitPowerLevelCellEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/Widgets/UIBtnHold.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattleUnitUpgradeInfoCell);

// The row index is the kind number used for buttons, prices and click handlers alike. Row 0 must
// stay the Unit row because OnOurUnitNum addresses it by number, and reordering the rows means
// reordering the handler list in Start.
const UIBattleUnitUpgradeInfoCell::Kind UIBattleUnitUpgradeInfoCell::kKinds[4] = {
    {"UnitUpgradeInfo", "UnitUpgradeInfo/UpgradePrice/UnitPrice", AttrUpgradeType::Unit},
    {"PowerUpgradeInfo", "PowerUpgradeInfo/UpgradePrice/PowerPrice", AttrUpgradeType::Power},
    {"HealthUpgradeInfo", "HealthUpgradeInfo/UpgradePrice/HealthPrice", AttrUpgradeType::Health},
    {"AtkSpdUpgradeInfo", "AtkSpdUpgradeInfo/UpgradePrice/AtkSpdPrice", AttrUpgradeType::AtkSpeed},
};

// The price grows by a factor of 25 per unlock number and by the kind's own base per paid upgrade.
// An unlisted type costs 0.
float UIBattleUnitUpgradeInfoCell::Price(AttrUpgradeType type, int unlockNum, int taken, int freeTaken) {
    float k = 0, b = 1;
    switch (type) {
        case AttrUpgradeType::Unit:
            k = 3, b = 1.4f;
            break;
        case AttrUpgradeType::Power:
            k = 4, b = 1.48f;
            break;
        case AttrUpgradeType::Health:
            k = 5, b = 1.48f;
            break;
        case AttrUpgradeType::AtkSpeed:
            k = 6, b = 1.62f;
            break;
        default:
            return 0;
    }
    // Free upgrades are subtracted from the exponent, so they do not make the next one dearer. For
    // Unit with unlock number 2, 3 taken and 1 free, this gives 25 * 3 * 1.4^2 = 147.
    return std::pow(25.0f, static_cast<float>(unlockNum - 1)) * k *
           std::pow(b, static_cast<float>(taken - freeTaken));
}

// Gives the multiplier after `taken` upgrades, free ones included; for Unit it is a head count
// that starts at 1. Power and health also grow tenfold per unlock number: power at unlock number 3
// with 2 taken is 100 * 1.22^2 = 148.84. Attack speed ignores the unlock number.
float UIBattleUnitUpgradeInfoCell::UpgradeValue(AttrUpgradeType type, int unlockNum, int taken) {
    const float scale = std::pow(10.0f, static_cast<float>(unlockNum - 1));
    switch (type) {
        case AttrUpgradeType::Unit:
            return static_cast<float>(taken + 1);
        case AttrUpgradeType::Power:
            return scale * std::pow(1.22f, static_cast<float>(taken));
        case AttrUpgradeType::Health:
            return scale * std::pow(1.18f, static_cast<float>(taken));
        case AttrUpgradeType::AtkSpeed:
            return std::pow(1.05f, static_cast<float>(taken));
        default:
            return 0;
    }
}

// Pairs each type with its own taken and free counters, so the result is the price of the next
// upgrade, not of the last one bought.
BIorF UIBattleUnitUpgradeInfoCell::GetUpgradeCost(AttrUpgradeType type) const {
    switch (type) {
        case AttrUpgradeType::Unit:
            return BIorF(Price(type, curUnitUnlockNum, unitUpgradeTime, unitFreeUpgradeTime));
        case AttrUpgradeType::Power:
            return BIorF(Price(type, curUnitUnlockNum, powerUpgradeTime, powerFreeUpgradeTime));
        case AttrUpgradeType::Health:
            return BIorF(Price(type, curUnitUnlockNum, healthUpgradeTime, healthFreeUpgradeTime));
        case AttrUpgradeType::AtkSpeed:
            return BIorF(Price(type, curUnitUnlockNum, atkSpdUpgradeTime, atkSpdFreeUpgradeTime));
    }
    return BIorF(0.0f);
}

// This is the bare multiplier sent in upgrade events; base stats and the Factor bonuses are not
// part of it.
float UIBattleUnitUpgradeInfoCell::GetUpgradeValue(AttrUpgradeType type) const {
    switch (type) {
        case AttrUpgradeType::Unit:
            return UpgradeValue(type, curUnitUnlockNum, unitUpgradeTime);
        case AttrUpgradeType::Power:
            return UpgradeValue(type, curUnitUnlockNum, powerUpgradeTime);
        case AttrUpgradeType::Health:
            return UpgradeValue(type, curUnitUnlockNum, healthUpgradeTime);
        case AttrUpgradeType::AtkSpeed:
            return UpgradeValue(type, curUnitUnlockNum, atkSpdUpgradeTime);
    }
    return 0;
}

// Looks up children by path relative to this object. A path that is not found leaves its button or
// icon handle empty, and the later code tests for that before use.
void UIBattleUnitUpgradeInfoCell::Awake() {
    plat::Transform* self = transform();
    if (plat::Transform* t = self->Find("UnitInfo/UnitIcon"))
        UnitIcon = t->gameObject()->GetComponent<plat::Image>();
    UnitName = BattleScreenKit::TextAt(self, "UnitInfo/UnitName");
    UnitNum = BattleScreenKit::TextAt(self, "UnitUpgradeInfo/UnitNum");
    PowerNum = BattleScreenKit::TextAt(self, "PowerUpgradeInfo/PowerNum");
    HealthNum = BattleScreenKit::TextAt(self, "HealthUpgradeInfo/HealthNum");
    AtkSpdNum = BattleScreenKit::TextAt(self, "AtkSpdUpgradeInfo/AtkSpdNum");
    for (int i = 0; i < 4; ++i) {
        prices[i] = BattleScreenKit::TextAt(self, kKinds[i].price);
        if (plat::Transform* t = self->Find(kKinds[i].button))
            buttons[i] = t->gameObject()->GetComponent<plat::Button>();
    }
}

void UIBattleUnitUpgradeInfoCell::Start() {
    lastFoodNum = currentFoodNum;
    using Handler = void (UIBattleUnitUpgradeInfoCell::*)();
    // Same order as kKinds, because one index selects both the button and its handler.
    const Handler handlers[4] = {
        &UIBattleUnitUpgradeInfoCell::OnUnitBtnClick, &UIBattleUnitUpgradeInfoCell::OnPowerBtnClick,
        &UIBattleUnitUpgradeInfoCell::OnHealthBtnClick, &UIBattleUnitUpgradeInfoCell::OnAtkSpdBtnClick};
    for (int i = 0; i < 4; ++i) {
        plat::Button* b = ButtonOf(i);
        if (!b) continue;
        b->onClick.AddListener(this, handlers[i]);
        UIBtnHold* hold = b->gameObject()->GetComponent<UIBtnHold>();
        // The hold component is added on demand, so the button does not need to carry one
        // beforehand.
        if (!hold) hold = b->gameObject()->AddComponent<UIBtnHold>();
        const Handler h = handlers[i];
        // Holding runs the same handler as a click, so each run goes through Pay again. The
        // handler is captured by value because the local array is gone once Start returns.
        hold->SetHoldBtn([this, h] { (this->*h)(); }, 0.1f);
        // Sets the button state from the food known now, without waiting for the first food event.
        CheckFunds(i);
    }
    RefreshPriceTexts();
}

// Paired with OnDisable, so that switching the panel off and on does not leave a handler
// subscribed twice. While disabled, the panel keeps the last food and unit counts it received.
void UIBattleUnitUpgradeInfoCell::OnEnable() {
    plat::EventPool* events = GameEntry::Event();
    if (!events) return;
    events->Subscribe(BattleFormUnitFreeUpgradeEventArgs::EventId,
                      plat::EventHandler::Of(this, &UIBattleUnitUpgradeInfoCell::OnFreeUpgrade));
    events->Subscribe(BattleFormOurUnitNumEventArgs::EventId,
                      plat::EventHandler::Of(this, &UIBattleUnitUpgradeInfoCell::OnOurUnitNum));
    events->Subscribe(BattleFormOurUnitMaxNumChangeEventArgs::EventId,
                      plat::EventHandler::Of(this, &UIBattleUnitUpgradeInfoCell::OnOurUnitMaxNum));
    events->Subscribe(BattleFoodChangeEventArgs::EventId,
                      plat::EventHandler::Of(this, &UIBattleUnitUpgradeInfoCell::OnFoodChange));
    events->Subscribe(RefreshUnitPowerLevelCellEventArgs::EventId,
                      plat::EventHandler::Of(this, &UIBattleUnitUpgradeInfoCell::OnRefreshPowerLevel));
}

void UIBattleUnitUpgradeInfoCell::OnDisable() {
    if (plat::EventPool* events = GameEntry::Event()) events->UnsubscribeOwner(this);
}

plat::Button* UIBattleUnitUpgradeInfoCell::ButtonOf(int kind) const {
    return buttons[kind].get();
}

// Multiplies the card, workshop and per-unit bonuses for one effect.
float UIBattleUnitUpgradeInfoCell::Factor(Data::EnumEffectType effect) const {
    auto first = [effect](const EffectMap& map) {
        auto it = map.find(effect);
        // A missing entry or a stored 0 counts as 1, so an absent bonus cannot wipe out the stat.
        // Card 1.2, workshop 0 and unit 1.5 give 1.2 * 1 * 1.5 = 1.8.
        return it == map.end() || it->second.first == 0 ? 1.0f : it->second.first;
    };
    float f = first(cardEffect) * first(workshopEffect);
    auto unit = unitUpgradeEffect.find(currentUnitId);
    if (unit != unitUpgradeEffect.end()) f *= first(unit->second);
    return f;
}

// Binds the panel to a unit. The id and unlock number are set before RefreshValues, since Factor
// looks up bonuses by id and the multipliers scale with the unlock number. Null data gives id 0
// and zero stats, and the name label keeps its previous text.
void UIBattleUnitUpgradeInfoCell::UpdateUnitInfo(std::shared_ptr<Data::UnitData> data, int unlockUnitNum) {
    unitData = std::move(data);
    currentUnitId = unitData ? unitData->Id() : 0;
    curUnitUnlockNum = unlockUnitNum;
    unitUpgradeTime = powerUpgradeTime = healthUpgradeTime = atkSpdUpgradeTime = 0;
    // Matches the rule in OnUnitBtnClick, where the shown number is the upgrades taken plus one.
    unitNum = 1;
    BattleScreenKit::SetText(UnitNum.get(), "1");
    RefreshValues();
    if (unitData) BattleScreenKit::SetText(UnitName.get(), unitData->Name());
    FormLookup::ShowSprite(UnitIcon.get(),
                           SpriteLoadManage::Sprite("UnitIcon", "ui_unit_" + std::to_string(currentUnitId)));
    RefreshPriceTexts();
}

// Rebuilds each stat from its base instead of scaling the previous result, so calling it
// repeatedly changes nothing. Base power 10, factor 1.5, unlock number 2 and 2 power upgrades give
// 10 * 1.5 * 10 * 1.4884 = 223.26.
void UIBattleUnitUpgradeInfoCell::RefreshValues() {
    const float p = unitData ? unitData->BasePower() * Factor(Data::EnumEffectType::Attack) : 0;
    const float h = unitData ? unitData->BaseHealth() * Factor(Data::EnumEffectType::MaxHealth) : 0;
    const float s = unitData ? unitData->BaseAttackSpeed() * Factor(Data::EnumEffectType::AttackSpeed) : 0;
    currentPowerValue = p * UpgradeValue(AttrUpgradeType::Power, curUnitUnlockNum, powerUpgradeTime);
    currentHealthValue = h * UpgradeValue(AttrUpgradeType::Health, curUnitUnlockNum, healthUpgradeTime);
    currentAtkSpeedValue = s * UpgradeValue(AttrUpgradeType::AtkSpeed, curUnitUnlockNum, atkSpdUpgradeTime);
    BattleScreenKit::SetText(PowerNum.get(), IntStringUtility::BIorFToString3(BIorF(currentPowerValue)));
    BattleScreenKit::SetText(HealthNum.get(), IntStringUtility::BIorFToString3(BIorF(currentHealthValue)));
    BattleScreenKit::SetText(AtkSpdNum.get(), IntStringUtility::BIorFToString3(BIorF(currentAtkSpeedValue)));
}

// Labels are made from the cost's `bi` member while CheckFunds and Pay compare `f`, so both
// members have to stand for the same price.
void UIBattleUnitUpgradeInfoCell::RefreshPriceTexts() {
    for (int i = 0; i < 4; ++i)
        BattleScreenKit::SetText(prices[i].get(),
                                 IntStringUtility::BigIntegerToString02(GetUpgradeCost(kKinds[i].type).bi));
}

void UIBattleUnitUpgradeInfoCell::CheckFunds(int kind) {
    plat::Button* b = ButtonOf(kind);
    if (!b) return;
    // At the unit cap the summon button is left as OnOurUnitNum set it, so gaining food does not
    // reopen it.
    if (kKinds[kind].type == AttrUpgradeType::Unit && ourUnitNum >= ourUnitMaxNum) return;
    // The comparison is strict, so food equal to the price is enough: 147 food buys a 147 upgrade.
    // A pending free upgrade overrides any shortage.
    const bool short_ = currentFoodNum.f < GetUpgradeCost(kKinds[kind].type).f && !isFreeUpgrade;
    b->SetInteractable(!short_);
    if (plat::Text* t = prices[kind].get()) t->color = short_ ? insufficientFundsColor : sufficientFundsColor;
}

// Swaps the price display for the free marker on each button, or back again. The price labels sit
// under UpgradePrice, so they are hidden while the upgrade is free.
void UIBattleUnitUpgradeInfoCell::SetFreeUpgrade(bool free) {
    plat::Console::Log("SetFreeUpgrade: {}", free);
    isFreeUpgrade = free;
    for (int i = 0; i < 4; ++i) {
        plat::Button* b = ButtonOf(i);
        if (!b) continue;
        if (plat::Transform* t = b->transform()->Find("FreeUpgrade")) t->gameObject()->SetActive(free);
        if (plat::Transform* t = b->transform()->Find("UpgradePrice")) t->gameObject()->SetActive(!free);
    }
}

// Pays for one upgrade of `type`: a pending free upgrade first, else food. False when the food is short.
bool UIBattleUnitUpgradeInfoCell::Pay(AttrUpgradeType type) {
    // Only the free counter rises here; the caller raises the taken counter after a true result.
    // Going from 3 taken and 1 free to 4 and 2 keeps the exponent at 2, so the price stays put.
    if (isFreeUpgrade) {
        switch (type) {
            case AttrUpgradeType::Unit:
                ++unitFreeUpgradeTime;
                break;
            case AttrUpgradeType::Power:
                ++powerFreeUpgradeTime;
                break;
            case AttrUpgradeType::Health:
                ++healthFreeUpgradeTime;
                break;
            case AttrUpgradeType::AtkSpeed:
                ++atkSpdFreeUpgradeTime;
                break;
        }
        // Tells the other subscribers that the free upgrade is spent; cells that receive it clear
        // their own flag in OnFreeUpgrade. The direct call below clears this cell's flag without
        // relying on delivery of the event.
        BattleScreenKit::Fire(this, BattleFormUnitFreeUpgradeEventArgs::Create(false));
        SetFreeUpgrade(false);
        return true;
    }
    const BIorF price = GetUpgradeCost(type);
    if (currentFoodNum.f < price.f) return false;
    // Spending is sent as a negative food drop. The cached food is not lowered here; OnFoodChange
    // replaces it with the reported total.
    BattleScreenKit::Fire(this, FoodDropEventArgs::Create(-price, {0, 0}));
    return true;
}

void UIBattleUnitUpgradeInfoCell::OnUnitBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    // Checked before Pay, so neither food nor a free upgrade is spent on a unit that has no room.
    if (ourUnitNum >= ourUnitMaxNum) {
        plat::Console::Log("ourUnitNum:{}, ourUnitMaxNum:{}", ourUnitNum, ourUnitMaxNum);
        return;
    }
    if (!Pay(AttrUpgradeType::Unit)) return;
    ++unitUpgradeTime;
    // The unit present from the start is counted too, so three purchases show 4.
    unitNum = unitUpgradeTime + 1;
    BattleScreenKit::SetText(UnitNum.get(), IntStringUtility::IntToString(unitNum));
    RefreshPriceTexts();
    // The first event asks for the troop itself, the second reports the new count to listeners
    // that follow upgrades.
    BattleScreenKit::Fire(this, SendTroopEventArgs::Create(currentUnitId, false, false));
    BattleScreenKit::Fire(this, BattleUnitUpgradeEventArgs::Create(currentUnitId, AttrUpgradeType::Unit,
                                                                   static_cast<float>(unitNum)));
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    // A successful summon completes this guide step if it is still due. Marking it in the player's
    // data comes before the event that hides the pointing finger.
    if (player && player->userData && player->CheckGuideShouldBeShow(Data::GuideStep::SummonUnit)) {
        player->userData->GuideInfo.Set(Data::GuideStep::SummonUnit, true);
        BattleScreenKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
    }
}

void UIBattleUnitUpgradeInfoCell::OnPowerBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!Pay(AttrUpgradeType::Power)) return;
    // Raised only after payment and before the refreshes, since the value, the next price and the
    // event below are all computed from this counter.
    ++powerUpgradeTime;
    RefreshValues();
    RefreshPriceTexts();
    BattleScreenKit::Fire(this, BattleUnitUpgradeEventArgs::Create(currentUnitId, AttrUpgradeType::Power,
                                                                   GetUpgradeValue(AttrUpgradeType::Power)));
}

// Follows the same pay, count, refresh and notify order as power. With unlock number 2 and one
// upgrade taken, the event carries 10 * 1.18 = 11.8, not the final health shown on the label.
void UIBattleUnitUpgradeInfoCell::OnHealthBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!Pay(AttrUpgradeType::Health)) return;
    ++healthUpgradeTime;
    RefreshValues();
    RefreshPriceTexts();
    BattleScreenKit::Fire(this, BattleUnitUpgradeEventArgs::Create(currentUnitId, AttrUpgradeType::Health,
                                                                   GetUpgradeValue(AttrUpgradeType::Health)));
}

void UIBattleUnitUpgradeInfoCell::OnAtkSpdBtnClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!Pay(AttrUpgradeType::AtkSpeed)) return;
    ++atkSpdUpgradeTime;
    RefreshValues();
    RefreshPriceTexts();
    BattleScreenKit::Fire(this,
                          BattleUnitUpgradeEventArgs::Create(currentUnitId, AttrUpgradeType::AtkSpeed,
                                                             GetUpgradeValue(AttrUpgradeType::AtkSpeed)));
}

// Handles both directions: an event with true offers the free upgrade on all four buttons, and one
// with false, such as Pay fires, withdraws it.
void UIBattleUnitUpgradeInfoCell::OnFreeUpgrade(void*, plat::GameEventArgs& e) {
    if (auto* args = dynamic_cast<BattleFormUnitFreeUpgradeEventArgs*>(&e))
        SetFreeUpgrade(args->CanFreeUpgrade);
}

// Updates the summon button for the new unit count, switching between normal and grey sprites as
// the cap is reached. Having room opens the button first, then the food test at the end can still
// close it, so that order matters.
void UIBattleUnitUpgradeInfoCell::OnOurUnitNum(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<BattleFormOurUnitNumEventArgs*>(&e);
    if (!args) return;
    ourUnitNum = args->OurUnitNum;
    plat::Button* b = ButtonOf(0);
    if (!b) return;
    const bool open = ourUnitNum < ourUnitMaxNum;
    b->SetInteractable(open);
    if (plat::Transform* t = b->transform()->Find("UpgradePrice/Icon"))
        FormLookup::ShowSprite(t->gameObject()->GetComponent<plat::Image>(),
                               open ? SpriteLoadManage::Sprite("Icons", "icon_darou")
                                    : SpriteLoadManage::Sprite("BattleForm", "icon_darou_hui"));
    if (plat::Transform* t = b->transform()->Find("UpgradePrice/Background"))
        FormLookup::ShowSprite(
            t->gameObject()->GetComponent<plat::Image>(),
            SpriteLoadManage::Sprite("BattleForm", open ? "zdjm_anniu_shen" : "zdjm_anniu_shen_hui"));
    if (currentFoodNum.f < GetUpgradeCost(AttrUpgradeType::Unit).f) {
        b->SetInteractable(false);
        if (plat::Text* t = prices[0].get()) t->color = insufficientFundsColor;
    }
}

// Only stores the cap. The summon button and its sprites are not touched until a later unit count
// or food event re-evaluates them.
void UIBattleUnitUpgradeInfoCell::OnOurUnitMaxNum(void*, plat::GameEventArgs& e) {
    if (auto* args = dynamic_cast<BattleFormOurUnitMaxNumChangeEventArgs*>(&e))
        ourUnitMaxNum = args->OurUnitMaxNum;
}

void UIBattleUnitUpgradeInfoCell::OnFoodChange(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<BattleFoodChangeEventArgs*>(&e);
    if (!args) return;
    // The event carries the total, not a change, so it replaces the cached value. It must be
    // stored before the loop because CheckFunds reads it.
    currentFoodNum = args->CurrentFoodNumSum;
    for (int i = 0; i < 4; ++i) CheckFunds(i);
}

void UIBattleUnitUpgradeInfoCell::OnRefreshPowerLevel(void*, plat::GameEventArgs&) {}

}  // namespace Varnel
