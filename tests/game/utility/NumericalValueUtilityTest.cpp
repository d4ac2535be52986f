/*
 * Checks two game formulas against tables of known results, one in exact big integers and one in
 * floats within a tolerance.
 */
#include <gtest/gtest.h>

#include "Utility/NumericalValueUtility.h"

using plat::BigInteger;
using Varnel::NumericalValueUtility;

TEST(NumericalValueUtility, WorkshopAttrCost) {
    struct Case {
        int level;
        long long cost;
    } cases[] = {{-3, 100}, {0, 100}, {1, 100}, {2, 191}, {3, 274}, {10, 992}, {20, 3238}};
    // Levels -3, 0 and 1 share the cost of 100, so levels below 1 count as level 1.
    for (const auto& c : cases)
        EXPECT_EQ(NumericalValueUtility::WorkshopAttrCost(c.level), BigInteger(c.cost)) << c.level;
    // Far levels stay exact (no float or 64-bit overflow).
    BigInteger far = NumericalValueUtility::WorkshopAttrCost(400);
    EXPECT_GT(far, BigInteger::Pow10(27));
}

TEST(NumericalValueUtility, UnitDefenseCompute) {
    struct Case {
        float value;
        int chapter;
        float expected;
        float tolerance;
    } cases[] = {{10, 0, 11.0f, 0.0f}, {10, 8, 542.8f, 0.05f}, {10, 9, 648.3f, 0.05f}, {0, 5, 0.0f, 0.0f}};
    // A tolerance of 0 demands the exact value, as for 10 at chapter 0.
    for (const auto& c : cases) {
        EXPECT_NEAR(NumericalValueUtility::UnitDefenseCompute(c.value, c.chapter), c.expected, c.tolerance)
            << c.chapter;
    }
}
