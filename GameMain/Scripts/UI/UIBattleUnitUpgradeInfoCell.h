/*
 * Declares the cell that keeps the upgrade state of one unit kind: how often each of four upgrades
 * was taken, how many of those were free, and the food amounts. Price and UpgradeValue are static
 * and work from plain numbers, while GetUpgradeCost and GetUpgradeValue take only the type and
 * draw on the cell's own state. The four click handlers, the kKinds table and the price and button
 * arrays all have four members, and CheckFunds and ButtonOf address them by an int.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Entity/AttrUpgradeType.h"
#include "GameMain/Scripts/Level/EnumEffectCalculateType.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class UnitData;
}

// The summon and upgrade cell of one unit kind, paid with food. Nothing places it and nothing fires the
// food, unit-count and free-upgrade events it listens to; it is kept with its rules.
class UIBattleUnitUpgradeInfoCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIBattleUnitUpgradeInfoCell")

public:
    using EffectMap = std::map<Data::EnumEffectType, std::pair<float, EnumEffectCalculateType>>;

    // price = 25^(n-1) x k x b^(taken - free), in 32-bit floats.
    static float Price(AttrUpgradeType type, int unlockNum, int taken, int freeTaken);
    // Unlike Price, this gets no count of free upgrades, so a free step and a paid one cannot be
    // told apart here.
    static float UpgradeValue(AttrUpgradeType type, int unlockNum, int taken);

    void UpdateUnitInfo(std::shared_ptr<Data::UnitData> unitData, int unlockUnitNum);
    BIorF GetUpgradeCost(AttrUpgradeType type) const;
    float GetUpgradeValue(AttrUpgradeType type) const;

    // The four buttons' operations.
    void OnUnitBtnClick();
    void OnPowerBtnClick();
    void OnHealthBtnClick();
    void OnAtkSpdBtnClick();

    int unitUpgradeTime = 0, powerUpgradeTime = 0, healthUpgradeTime = 0, atkSpdUpgradeTime = 0;
    // The price formula above raises 25 to n-1, so an n of 1 gives a factor of 1, 2 gives 25 and 3
    // gives 625.
    int curUnitUnlockNum = 1;
    // In the price formula free steps come off the exponent: five taken with two free are priced
    // at b^3.
    int unitFreeUpgradeTime = 0, powerFreeUpgradeTime = 0, healthFreeUpgradeTime = 0,
        atkSpdFreeUpgradeTime = 0;
    int unitNum = 1;
    float powerNumAddition = 1.22f, healthNumAddition = 1.18f, atkSpeedNumAddition = 1.05f;
    int ourUnitNum = 0, ourUnitMaxNum = 0;
    float currentPowerValue = 0, currentHealthValue = 0, currentAtkSpeedValue = 0;
    int currentUnitId = 0;
    BIorF lastFoodNum, currentFoodNum;
    bool isFreeUpgrade = false;
    std::shared_ptr<Data::UnitData> unitData;
    // The divisors are floats on purpose, since 67 / 255 in integers would be 0.
    static constexpr plat::Color insufficientFundsColor{255 / 255.0f, 67 / 255.0f, 67 / 255.0f, 1.0f};
    static constexpr plat::Color sufficientFundsColor{1, 1, 1, 1};
    // A map holds one entry for each effect type, so a second effect of the same type has to be
    // merged into the first or replace it.
    EffectMap cardEffect, workshopEffect;
    std::map<int, EffectMap> unitUpgradeEffect;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The names are bare pointers, so the strings must outlive the table, as string literals do.
    struct Kind {
        const char* button;
        const char* price;
        AttrUpgradeType type;
    };
    static const Kind kKinds[4];
    void OnFreeUpgrade(void*, plat::GameEventArgs& e);
    void OnOurUnitNum(void*, plat::GameEventArgs& e);
    void OnOurUnitMaxNum(void*, plat::GameEventArgs& e);
    void OnFoodChange(void*, plat::GameEventArgs& e);
    void OnRefreshPowerLevel(void*, plat::GameEventArgs& e);
    bool Pay(AttrUpgradeType type);
    void CheckFunds(int kind);
    void RefreshPriceTexts();
    void RefreshValues();
    void SetFreeUpgrade(bool free);
    float Factor(Data::EnumEffectType effect) const;
    plat::Button* ButtonOf(int kind) const;

    plat::Handle<plat::Image> UnitIcon;
    plat::Handle<plat::Text> UnitName, UnitNum, PowerNum, HealthNum, AtkSpdNum;
    plat::Handle<plat::Text> prices[4];
    plat::Handle<plat::Button> buttons[4];
};

}  // namespace Varnel
