/*
 * Tests random helpers that split a number into parts, shuffle a list and draw from ranges. The
 * tests seed the global generator first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "Utility/RandomUtility.h"

using Varnel::RandomUtility;

TEST(RandomUtility, DistributeN2M) {
    plat::Random::SeedGlobal(7);
    struct Case {
        int n, m;
        std::vector<int> sortedParts;
    } cases[] = {
        {2, 5, {0, 0, 0, 1, 1}},
        {10, 3, {3, 3, 4}},
        {9, 3, {3, 3, 3}},
        {5, 5, {1, 1, 1, 1, 1}},
        {1, 1, {1}},
        {0, 5, {}},
        {5, 0, {}},
        {-1, 3, {}},
    };
    for (const auto& c : cases) {
        auto parts = RandomUtility::DistributeN2M(c.n, c.m);
        // Sorted because the order of the parts is left open; 10 into 3 must give 3, 3 and 4.
        std::sort(parts.begin(), parts.end());
        EXPECT_EQ(parts, c.sortedParts) << c.n << " into " << c.m;
    }
}

TEST(RandomUtility, ShuffleKeepsElementsAndReachesEveryOrder) {
    plat::Random::SeedGlobal(11);
    std::vector<int> list = {1, 2, 3};
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        RandomUtility::ShuffleList(list);
        seen.insert(list);
    }
    // Three distinct values have 3! = 6 orders.
    EXPECT_EQ(seen.size(), 6u);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
}

TEST(RandomUtility, RangesAndSeededRepeat) {
    plat::Random::SeedGlobal(3);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        float f = RandomUtility::RandomFloat(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LT(f, 3.0f);
        first.push_back(f);
        int n = RandomUtility::RandomInt(4, 7);
        ASSERT_GE(n, 4);
        ASSERT_LT(n, 7);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(RandomUtility::RandomInt(5, 5), 5);
    plat::Random::SeedGlobal(3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(RandomUtility::RandomFloat(-2.0f, 3.0f), first[i]);
        // Repeats the int draw of the first loop; without it the generator would fall out of step
        // and the next float would differ.
        RandomUtility::RandomInt(4, 7);
    }
}
