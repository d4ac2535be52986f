// The rules of the screens nothing opens: the unit-upgrade cell's food prices and values, and the
// lucky bag's food award.
#include <gtest/gtest.h>

#include <cmath>

#include "GameMain/Scripts/UI/UIBattleUnitUpgradeInfoCell.h"
#include "GameMain/Scripts/UI/UILuckBagAwardForm.h"

using namespace Varnel;

TEST(DormantScreenRules, UnitUpgradePricesAndValues) {
    using Cell = UIBattleUnitUpgradeInfoCell;
    // One row of inputs and the price expected from them. Only taken minus freeTaken raises the
    // price: 2 taken with 1 free gives 4 x 1.48 = 5.92.
    struct Case {
        AttrUpgradeType type;
        int unlock, taken, freeTaken;
        float price;
    };
    const Case cases[] = {
        {AttrUpgradeType::Unit, 1, 0, 0, 3},
        {AttrUpgradeType::Power, 1, 0, 0, 4},
        {AttrUpgradeType::Health, 1, 0, 0, 5},
        {AttrUpgradeType::AtkSpeed, 1, 0, 0, 6},
        {AttrUpgradeType::Power, 1, 2, 0, 8.7616f},    // 4 x 1.48^2
        {AttrUpgradeType::Power, 1, 2, 1, 4 * 1.48f},  // a free upgrade does not raise later prices
        {AttrUpgradeType::Unit, 2, 0, 0, 75},          // 25^(n-1)
        {AttrUpgradeType::AtkSpeed, 1, 1, 0, 6 * 1.62f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Cell::Price(c.type, c.unlock, c.taken, c.freeTaken), c.price, 1e-3f)
            << static_cast<int>(c.type) << " taken " << c.taken;
    // A type outside the known ones costs nothing instead of failing.
    EXPECT_EQ(Cell::Price(static_cast<AttrUpgradeType>(9), 1, 0, 0), 0);

    Cell cell;
    // The cell prices from its own counter: 4 x 1.48^2 = 8.7616, and the integer half drops the
    // fraction, so 8 and not 9.
    cell.powerUpgradeTime = 2;
    EXPECT_EQ(cell.GetUpgradeCost(AttrUpgradeType::Power).bi, plat::BigInteger(8))
        << "shown from its integer half";
    EXPECT_FLOAT_EQ(Cell::UpgradeValue(AttrUpgradeType::Unit, 1, 3), 4);
    EXPECT_NEAR(Cell::UpgradeValue(AttrUpgradeType::Power, 2, 1), 12.2f, 1e-4f);
    // Upgrades compound: two of them give 1.18 x 1.18 = 1.3924.
    EXPECT_NEAR(Cell::UpgradeValue(AttrUpgradeType::Health, 1, 2), 1.18f * 1.18f, 1e-5f);
    EXPECT_NEAR(Cell::UpgradeValue(AttrUpgradeType::AtkSpeed, 3, 1), 1.05f, 1e-6f) << "no unlock factor";
}

TEST(DormantScreenRules, LuckyBagFoodAward) {
    struct Case {
        int episode, level;
        float food;
    };
    // Level 6 starts from a new base, 3300 x 1.09 = 3597. Each episode after the first multiplies
    // by 1.26, so 3-1 gives about 1351.8.
    const Case cases[] = {
        {1, 5, 650 * std::pow(1.31f, 5.0f)},
        {1, 6, 3300 * 1.09f},
        {3, 1, 650 * 1.31f * 1.26f * 1.26f},
    };
    // The tolerance grows with the award, about 0.036 at 3597, because a fixed one would not suit
    // floats of such different sizes.
    for (const Case& c : cases)
        EXPECT_NEAR(UILuckBagAwardForm::GetFoodAward(c.episode, c.level), c.food, c.food * 1e-5f)
            << c.episode << "-" << c.level;
}
