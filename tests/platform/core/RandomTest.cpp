/*
 * Holds the seeded generator to its promises: equal seeds replay equal sequences, draws keep to
 * their bounds, and child generators follow from the parent. Fixed seeds make even the statistical
 * checks repeatable, so a failure there comes from a changed algorithm and not from chance. The
 * last test works on the shared global generator and leaves it seeded with 123.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

using plat::Random;

TEST(Random, SameSeedSameSequenceOnEveryRun) {
    Random a(42), b(42), c(43);
    std::vector<std::uint64_t> first;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        first.push_back(x);
    }
    EXPECT_NE(first[0], c.NextU64());
    // Pinned values: a change of algorithm would change every seeded run.
    Random pinned(1);
    EXPECT_EQ(pinned.NextU64(), 0xB3F2AF6D0FC710C5ULL);
}

TEST(Random, DrawsStayInTheirRanges) {
    Random r(5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        int n = r.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        // Range(-3, 4) excludes its upper bound, so -3 and 3 are the first and last of its seven
        // values; both must turn up.
        sawLow |= n == -3;
        sawHigh |= n == 3;
        float u = r.Uniform(2.0f, 2.5f);
        ASSERT_GE(u, 2.0f);
        ASSERT_LT(u, 2.5f);
        float w = r.UniformInclusive(-1.0f, 1.0f);
        ASSERT_GE(w, -1.0f);
        ASSERT_LE(w, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    // The width of a full range does not fit its own signed type, so a plain max - min would
    // overflow here and in the 32-bit case below.
    std::int64_t wide = r.Range64(INT64_MIN, INT64_MAX);
    EXPECT_LT(wide, INT64_MAX);
    int full = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(full, INT32_MAX);
}

TEST(Random, InclusiveValueReachesBothEnds) {
    // 2^24 + 1 outcomes: each end comes up about once in 16.7 million draws; look far enough to see both.
    Random r(9);
    bool zero = false, one = false;
    for (int i = 0; i < 200'000'000 && !(zero && one); ++i) {
        float v = r.ValueInclusive();
        zero |= v == 0.0f;
        one |= v == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

TEST(Random, IntegerRangeIsUniform) {
    Random r(77);
    int counts[6] = {};
    const int draws = 600000;
    for (int i = 0; i < draws; ++i) counts[r.Range(0, 6)]++;
    // Six outcomes over 600000 draws give 100000 each, with 2000 allowed either way.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 6 * 0.02);
}

TEST(Random, ChildrenAreDeterministic) {
    Random p1(100), p2(100);
    Random c1 = p1.Child(), c2 = p2.Child();
    EXPECT_EQ(c1.NextU64(), c2.NextU64());
    EXPECT_EQ(p1.NextU64(), p2.NextU64());  // parents moved on alike
    Random again = p1.Child();
    // again is the second child of p1 and the one made here the third: successive children must
    // differ.
    EXPECT_NE(again.NextU64(), p1.Child().NextU64());

    // Named children ignore what the parent drew.
    Random q(100);
    Random named1 = q.Child("board");
    q.NextU64();
    Random named2 = q.Child("board");
    EXPECT_EQ(named1.NextU64(), named2.NextU64());
    EXPECT_NE(q.Child("board").NextU64(), q.Child("shop").NextU64());
}

TEST(Random, GlobalIsSeedable) {
    Random::SeedGlobal(123);
    std::uint64_t a = Random::Global().NextU64();
    Random::SeedGlobal(123);
    EXPECT_EQ(Random::Global().NextU64(), a);
    EXPECT_EQ(Random::Global().Seed(), 123u);
}
