#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Utility/BIorF.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

using plat::BigInteger;
using Varnel::BIorF;

namespace {

// A quantity beyond the float range: the integer half carries it, the float half is infinite.
BIorF Huge(const char* digits) {
    return BIorF(BigInteger::Parse(digits));
}

const float kInf = std::numeric_limits<float>::infinity();

// The factor as the decimal text gives it: seven significant digits, times 10,000, truncated.
BigInteger FactorFromText(float x) {
    if (!std::isfinite(x) || x == 0.0f) return BigInteger(0);
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(x));
    const char* mark = std::strchr(text, 'e');
    const int exponent = std::atoi(mark + 1);
    std::string digits;
    for (const char* p = text; p < mark; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    BigInteger m = BigInteger::Parse(digits);
    if (x < 0) m = -m;
    const int shift = exponent - 2;
    if (shift >= 0) return m * BigInteger::Pow10(static_cast<unsigned>(shift));
    return m / BigInteger::Pow10(static_cast<unsigned>(-shift));
}

}  // namespace

// The factor is worked out without text; it must agree with the decimal text for every kind of float:
// both signs, every exponent from the smallest subnormal to the largest float, the neighbours of powers
// of ten (where rounding carries into the next decade) and exact halves.
TEST(BIorF, FixedPointFactorAgreesWithTheDecimalText) {
    std::vector<float> values = {
        0.0f,       -0.0f,  FLT_MAX,     -FLT_MAX, FLT_MIN,  std::numeric_limits<float>::denorm_min(),
        1.0f,       0.29f,  1.5f,        0.0001f,  0.00001f, 9.9999995e-5f,
        9999999.5f, 1e7f,   16777217.0f, 1e38f,    3.4e38f,  0.5f,
        1.0000005f, 2.5e-5f};
    for (int decade = -45; decade <= 38; ++decade) {
        const float p = std::pow(10.0f, static_cast<float>(decade));
        if (!std::isfinite(p) || p == 0.0f) continue;
        for (float v = p, down = p, i = 0; i < 4; ++i) {
            v = std::nextafter(v, kInf);
            down = std::nextafter(down, 0.0f);
            values.insert(values.end(), {p, v, down});
        }
    }
    std::mt19937 random(26);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t b = bits(random);
        float v;
        std::memcpy(&v, &b, sizeof v);
        values.push_back(v);
    }
    int mismatches = 0;
    for (float v : values) {
        for (float x : {v, -v}) {
            if (BIorF::FixedPointFactor(x) != FactorFromText(x) && ++mismatches <= 10)
                ADD_FAILURE() << x << ": " << BIorF::FixedPointFactor(x).ToString() << " instead of "
                              << FactorFromText(x).ToString();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The inline float path and the exact path meet at the float range's edges: a product, sum or quotient
// that overflows goes on in the integers, with either sign, and NaN keeps its old answer.
TEST(BIorF, FloatPathEdges) {
    struct Case {
        const char* name;
        BIorF result;
        BigInteger integer;
        bool infinite;
    } cases[] = {
        {"sum overflows", BIorF(3e38f) + BIorF(3e38f), BIorF(3e38f).bi * BigInteger(2), true},
        {"negative sum overflows", BIorF(-3e38f) - BIorF(3e38f), BIorF(3e38f).bi * BigInteger(-2), true},
        {"product overflows", BIorF(2e30f) * BIorF(-1e10f),
         BIorF(2e30f).bi * BIorF::FixedPointFactor(-1e10f) / BigInteger(10000), true},
        {"negative product overflows", BIorF(-1e10f) * BIorF(2e30f),
         BIorF(2e30f).bi * BIorF::FixedPointFactor(-1e10f) / BigInteger(10000), true},
        {"quotient overflows", BIorF(-1e38f) / BIorF(0.01f), BIorF(-1e38f).bi * BigInteger(100), true},
        {"huge exponent times a tiny float",
         Huge("1000000000000000000000000000000000000000000000000000") * BIorF(2e-4f),
         BigInteger::Pow10(47) * BigInteger(2), true},
        {"largest float times one", BIorF(FLT_MAX) * BIorF(1.0f), BIorF(FLT_MAX).bi, false},
        {"negative within range", BIorF(-2.5f) * BIorF(4.0f), BigInteger(-10), false},
        {"float result truncated", BIorF(-7.0f) / BIorF(2.0f), BigInteger(-3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.bi, c.integer) << c.name;
        EXPECT_EQ(std::isinf(c.result.f), c.infinite) << c.name;
    }
    const BIorF nan = BIorF(std::nanf("")) * BIorF(2.0f);
    EXPECT_TRUE(std::isnan(nan.f));
    EXPECT_TRUE(nan.bi.IsZero());
    EXPECT_TRUE(std::isnan((BIorF(std::nanf("")) / BIorF(2.0f)).f));
    // The integer half of a value at 2^63 and beyond is exact, on both sides of the inline conversion.
    EXPECT_EQ(BIorF(0x1p63f).bi, BigInteger::Pow(BigInteger(2), 63));
    EXPECT_EQ(BIorF(-0x1p63f).bi, -BigInteger::Pow(BigInteger(2), 63));
    EXPECT_EQ(BIorF(0x1p62f).bi, BigInteger(std::int64_t{1} << 62));
}

TEST(BIorF, ConstructionFillsBothHalves) {
    struct Case {
        float value;
        long long integer;
    } cases[] = {{2.5f, 2}, {-2.5f, -2}, {-0.5f, 0}, {0.0f, 0}, {1e10f, 10000000000LL}};
    for (const auto& c : cases) {
        BIorF v(c.value);
        EXPECT_EQ(v.bi, BigInteger(c.integer)) << c.value;
        EXPECT_EQ(v.f, c.value);
    }
    EXPECT_EQ(BIorF(7).f, 7.0f);
    EXPECT_EQ(BIorF(std::int64_t{1} << 40).bi, BigInteger(std::int64_t{1} << 40));
    BIorF beyond = Huge("1000000000000000000000000000000000000000");  // 1e39
    EXPECT_TRUE(std::isinf(beyond.f));
    EXPECT_GT(beyond.f, 0);
    EXPECT_TRUE(std::isinf(Huge("-1000000000000000000000000000000000000000").f));
    EXPECT_EQ(BIorF(BigInteger(123)).f, 123.0f);
    // An infinite float never invents an integer beyond the float range; NaN gives 0.
    EXPECT_EQ(BIorF(kInf).bi, BigInteger::FromFloat(std::numeric_limits<float>::max()));
    EXPECT_TRUE(BIorF(std::nanf("")).bi.IsZero());
}

TEST(BIorF, AdditionLeavesAndReentersTheFloatRange) {
    BIorF a(3e38f);
    BIorF sum = a + a;
    EXPECT_EQ(sum.bi, a.bi + a.bi);
    EXPECT_TRUE(std::isinf(sum.f));
    BIorF back = sum - a;
    EXPECT_EQ(back.bi, a.bi);
    EXPECT_TRUE(std::isfinite(back.f));
    EXPECT_EQ(back.f, 3e38f);

    BIorF small = BIorF(1.5f) + BIorF(2.25f);
    EXPECT_EQ(small.f, 3.75f);
    EXPECT_EQ(small.bi, BigInteger(3));
    EXPECT_EQ((-BIorF(2.5f)).f, -2.5f);
}

TEST(BIorF, SubtractingTwoValuesBeyondTheFloatRangeUsesTheIntegers) {
    // inf - inf is NaN; the integer halves hold the values.
    BIorF a = Huge("5000000000000000000000000000000000000000");
    BIorF b = Huge("4000000000000000000000000000000000000000");
    BIorF d = a - b;
    EXPECT_EQ(d.bi, BigInteger::Parse("1000000000000000000000000000000000000000"));
    EXPECT_FALSE(std::isnan(d.f));
    BIorF zero = a - a;
    EXPECT_TRUE(zero.bi.IsZero());
    EXPECT_EQ(zero.f, 0.0f);
    // Opposite infinities added: the same case for addition.
    BIorF mixed = a + (-b);
    EXPECT_EQ(mixed.bi, d.bi);
}

TEST(BIorF, MultiplicationFallsBackToFixedPointFactors) {
    BIorF huge = Huge("1000000000000000000000000000000000000000007");
    struct Case {
        float finite;
        long long factor;
    } cases[] = {
        {5.0f, 50000},  // 5 x huge = bi x 50,000 / 10,000
        {0.29f, 2900},  // 0.29 to seven digits, not 2,899
        {1.5f, 15000},
        {-2.0f, -20000},
        {250000.5f, 2500005000LL},  // above 214,748.3648: the factor needs more than 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BIorF::FixedPointFactor(c.finite), BigInteger(c.factor)) << c.finite;
        BigInteger expected = huge.bi * BigInteger(c.factor) / BigInteger(10000);
        EXPECT_EQ((BIorF(c.finite) * huge).bi, expected) << c.finite;
        EXPECT_EQ((huge * BIorF(c.finite)).bi, expected) << c.finite;
    }
    EXPECT_EQ((huge * huge).bi, huge.bi * huge.bi);

    // Both finite, the product overflows: the greater operand's integer times the smaller one's factor.
    BIorF big(1e36f), mid(300000.0f);
    BIorF p = mid * big;
    EXPECT_TRUE(std::isinf(p.f));
    EXPECT_EQ(p.bi, big.bi * BigInteger(300000));
    EXPECT_EQ((big * mid).bi, big.bi * BigInteger(300000));

    BIorF fast = BIorF(1.5f) * BIorF(4.0f);
    EXPECT_EQ(fast.f, 6.0f);
    EXPECT_EQ(fast.bi, BigInteger(6));
}

TEST(BIorF, DivisionCases) {
    BIorF third = BIorF(1) / BIorF(3);
    EXPECT_FLOAT_EQ(third.f, 0.3333333f);
    EXPECT_TRUE(third.bi.IsZero());

    BIorF huge = Huge("3000000000000000000000000000000000000000001");
    EXPECT_EQ((huge / BIorF(3)).bi, huge.bi / BigInteger(3));
    // A finite divisor counts by its fixed-point factor: 1.5 divides by 1.5, 0.5 by 0.5.
    EXPECT_EQ((huge / BIorF(1.5f)).bi, huge.bi * BigInteger(10000) / BigInteger(15000));
    EXPECT_EQ((huge / BIorF(0.5f)).bi, huge.bi * BigInteger(2));
    // A divisor more than 10,000 times larger gives exactly 0.
    BIorF zero = BIorF(5) / huge;
    EXPECT_TRUE(zero.bi.IsZero());
    EXPECT_EQ(zero.f, 0.0f);
    // Both beyond the float range, quotient kept to four decimals.
    BIorF ratio =
        Huge("4000000000000000000000000000000000000000") / Huge("3000000000000000000000000000000000000000");
    EXPECT_FLOAT_EQ(ratio.f, 1.3333f);
    // Both finite but the float quotient overflows: computed exactly, not an infinite float shadowed by
    // nothing.
    BIorF overflow = BIorF(1e38f) / BIorF(0.001f);
    EXPECT_EQ(overflow.bi, BIorF(1e38f).bi * BigInteger(10000) / BigInteger(10));
}

TEST(BIorF, DivisionByZeroIsLoggedAndNeutral) {
    plat::LogCapture log;
    BIorF q = BIorF(5) / BIorF(0);
    EXPECT_TRUE(q.bi.IsZero());
    EXPECT_EQ(q.f, 0.0f);
    EXPECT_EQ(log.Count("BIorF division"), 1);
}

// A divisor below 0.0001 has no fixed-point factor: the quotient is exact in big integers, by the float's
// own value (0.00001f is 9.99999974737875e-06), instead of 0.
TEST(BIorF, DivisionByATinyFloatIsExact) {
    plat::LogCapture log;
    BIorF big = Huge("1000000000000000000000000000000000000000");  // 1e39
    BIorF tiny = big / BIorF(0.00001f);
    EXPECT_EQ(tiny.bi / BigInteger::Pow10(36), BigInteger(100000002));  // 1.0000000252621e44
    EXPECT_TRUE(std::isinf(tiny.f));
    EXPECT_EQ((big / BIorF(-0.00001f)).bi, -tiny.bi);
    // A power of two divides without rounding.
    EXPECT_EQ((big / BIorF(std::ldexp(1.0f, -20))).bi, big.bi * BigInteger::Pow(BigInteger(2), 20));
    // The smallest float still divides, and a finite dividend whose float quotient overflows as well.
    EXPECT_GT((big / BIorF(std::numeric_limits<float>::denorm_min())).bi, big.bi);
    EXPECT_EQ((BIorF(3e38f) / BIorF(0.00002f)).bi / BigInteger::Pow10(40), BigInteger(1500));
    EXPECT_EQ(log.Count("BIorF division"), 0);
}

TEST(BIorF, ToStringSwitchesToIntegerDigitsPastAMillion) {
    struct Case {
        BIorF value;
        const char* text;
    } cases[] = {
        {BIorF(12.5f), "12.5"},
        {BIorF(1000000), "1000000"},
        {BIorF(1000001), "1000001"},
        {BIorF(1234567.5f), "1234567"},
        {BIorF(-1000001), "-1000001"},
        {BIorF(-0.5f), "-0.5"},
        {BIorF(0.1f), "0.1"},
        {Huge("1000000000000000000000000000000000000000"), "1000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
    // Composite texts write a quantity through its ToString.
    EXPECT_EQ(plat::NetFormat("x{0}", BIorF(1000001)), "x1000001");
}

TEST(BIorF, IntegerConversionsSaturateAndLog) {
    plat::LogCapture log;
    EXPECT_EQ(static_cast<std::int32_t>(BIorF(1234.9f)), 1234);
    EXPECT_EQ(static_cast<std::int64_t>(BIorF(std::int64_t{1} << 50)), std::int64_t{1} << 50);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(static_cast<std::int32_t>(BIorF(std::int64_t{1} << 40)),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(static_cast<std::int64_t>(Huge("-100000000000000000000000")),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(log.Lines().size(), 2u);
}
