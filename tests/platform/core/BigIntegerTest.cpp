/*
 * Tests an integer of unlimited size that keeps values of up to 64 bits inline and hands larger
 * ones to GMP. Most of the risk lies at the switch between the two forms, so the operands cluster
 * around the limits of a signed 64-bit integer, and GMP itself supplies the expected sums,
 * products and quotients. Further tests cover parsing, rounding to and from floating point, powers
 * and narrowing conversions. The last one hooks GMP's allocator to prove that small values stay
 * off the heap.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/core/BigInteger.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

using plat::BigInteger;

namespace {
BigInteger B(const char* text) {
    return BigInteger::Parse(text);
}
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

// Arithmetic across the inline/large boundary, checked against GMP on the same operands.
TEST(BigInteger, ArithmeticMatchesGmpAcrossTheInlineBoundary) {
    const char* values[] = {"0",
                            "1",
                            "-1",
                            "7",
                            "-13",
                            "9223372036854775807",
                            "-9223372036854775808",
                            "9223372036854775808",
                            "-9223372036854775809",
                            "123456789012345678901234567890",
                            "-98765432109876543210987654321098765"};
    // Pairs each value with every other and with itself, so small with small, small with large and
    // large with large are covered in both orders.
    for (const char* x : values) {
        for (const char* y : values) {
            mpz_class a(x), b(y);
            BigInteger p = B(x), q = B(y);
            EXPECT_EQ((p + q).ToString(), mpz_class(a + b).get_str()) << x << " + " << y;
            EXPECT_EQ((p - q).ToString(), mpz_class(a - b).get_str()) << x << " - " << y;
            EXPECT_EQ((p * q).ToString(), mpz_class(a * b).get_str()) << x << " * " << y;
            // GMP aborts the process on a zero divisor, so those pairs are left out here.
            if (b != 0) {
                mpz_class quotient, remainder;
                // The tdiv functions truncate toward zero, like the built-in operators: -13 / 7
                // gives -1 with remainder -6.
                mpz_tdiv_q(quotient.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
                mpz_tdiv_r(remainder.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
                EXPECT_EQ((p / q).ToString(), quotient.get_str()) << x << " / " << y;
                EXPECT_EQ((p % q).ToString(), remainder.get_str()) << x << " % " << y;
            }
            // The expression yields exactly -1, 0 or 1, so a comparison that returned some other
            // positive or negative number would fail.
            EXPECT_EQ(BigInteger::Compare(p, q), (a > b) - (a < b)) << x << " <=> " << y;
            EXPECT_EQ(p == q, a == b);
        }
        EXPECT_EQ((-B(x)).ToString(), mpz_class(-mpz_class(x)).get_str());
    }
    // Results that come back into 64 bits compare equal to inline values.
    EXPECT_EQ(B("9223372036854775808") - BigInteger(1), BigInteger(kMax));
    EXPECT_TRUE((B("9223372036854775808") - BigInteger(1)).FitsInt64());
}

TEST(BigInteger, DivisionTruncatesTowardZeroAndRejectsZero) {
    // -7 is -3 * 2 - 1, so the remainder takes the sign of the dividend.
    EXPECT_EQ(BigInteger(-7) / BigInteger(2), BigInteger(-3));
    EXPECT_EQ(BigInteger(-7) % BigInteger(2), BigInteger(-1));
    // The quotient is 2^63, one more than 64 signed bits can hold. The built-in division overflows
    // here, so this pair needs its own path, as does the remainder below.
    EXPECT_EQ(BigInteger(kMin) / BigInteger(-1), B("9223372036854775808"));
    EXPECT_EQ(BigInteger(kMin) % BigInteger(-1), BigInteger(0));
    EXPECT_THROW(BigInteger(1) / BigInteger(0), plat::FrameworkException);
    // A large dividend takes another path than the small one above, and zero must be refused there
    // too.
    EXPECT_THROW(B("99999999999999999999999") % BigInteger(0), plat::FrameworkException);
}

TEST(BigInteger, ParseAcceptsOnlyDecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        const char* value;
    } cases[] = {{"0", true, "0"},
                 {"-0", true, "0"},
                 {"+42", true, "42"},
                 {"007", true, "7"},
                 {"-123456789012345678901", true, "-123456789012345678901"},
                 {"", false, ""},
                 {"-", false, ""},
                 {"12a", false, ""},
                 {" 1", false, ""},
                 {"1.5", false, ""},
                 {"1e3", false, ""}};
    for (const auto& c : cases) {
        // Starts at 99 so that a failed parse can be seen to leave the output untouched.
        BigInteger out(99);
        EXPECT_EQ(BigInteger::TryParse(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out.ToString(), c.value) << c.text;
        } else {
            EXPECT_EQ(out, BigInteger(99)) << c.text;
        }
    }
    plat::LogCapture log;
    // Unlike the Try form, this one reports bad text as a logged error and returns zero.
    EXPECT_TRUE(BigInteger::Parse("x1").IsZero());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "x1"));
}

TEST(BigInteger, FloatConversionsRoundToNearest) {
    // From floating point: truncation toward zero.
    EXPECT_EQ(BigInteger::FromDouble(2.9), BigInteger(2));
    EXPECT_EQ(BigInteger::FromDouble(-2.9), BigInteger(-2));
    // A float stores 3e38 only approximately; the digits are the exact value of the nearest float.
    EXPECT_EQ(BigInteger::FromFloat(3e38f).ToString(), "300000000549775575777803994281145270272");
    // NaN has no integer value and becomes 0, while infinity is held at the largest finite double.
    EXPECT_EQ(BigInteger::FromDouble(std::nan("")), BigInteger(0));
    EXPECT_EQ(BigInteger::FromDouble(HUGE_VAL), BigInteger::FromDouble(DBL_MAX));

    // To floating point: nearest, ties to even, infinite beyond range.
    EXPECT_EQ(BigInteger::FromFloat(3e38f).ToFloat(), 3e38f);
    // This is 2^53 + 1, halfway between two doubles that lie 2 apart.
    EXPECT_EQ(B("9007199254740993").ToDouble(), 9007199254740992.0);  // tie: to even
    // 2^53 + 3 is a tie as well, but here the even neighbour is the upper one, 2^53 + 4.
    EXPECT_EQ(B("9007199254740995").ToDouble(), 9007199254740996.0);
    // 2^64 + 2^11 + 1 is just above the midpoint between two doubles: rounds up (the sticky bit).
    EXPECT_EQ(B("18446744073709553665").ToDouble(), 18446744073709555712.0);
    EXPECT_EQ(B("18446744073709553664").ToDouble(), 18446744073709551616.0);  // exact tie: even
    // The largest float is about 3.4e38, so 10^39 overflows while 10^38 below still converts.
    EXPECT_TRUE(std::isinf(BigInteger::Pow10(39).ToFloat()));
    EXPECT_TRUE(std::isinf(BigInteger::Pow10(400).ToDouble()));
    EXPECT_LT(-BigInteger::Pow10(400).ToDouble(), 0);
    EXPECT_EQ(BigInteger::Pow10(38).ToFloat(), 1e38f);
    EXPECT_EQ(BigInteger::Pow10(300).ToDouble(), 1e300);
}

TEST(BigInteger, PowersAndIntegerViews) {
    EXPECT_EQ(BigInteger::Pow10(0), BigInteger(1));
    EXPECT_EQ(BigInteger::Pow10(18), BigInteger(1'000'000'000'000'000'000LL));
    // 10^18 is the last power of ten that fits in a signed 64-bit integer; 10^19 must switch to
    // the large form.
    EXPECT_EQ(BigInteger::Pow10(19).ToString(), "10000000000000000000");
    EXPECT_EQ(BigInteger::Pow(BigInteger(-3), 3), BigInteger(-27));
    EXPECT_EQ(BigInteger::Pow(BigInteger(2), 100).ToString(), "1267650600228229401496703205376");
    // The magnitude of the smallest 64-bit value is 2^63, which has no signed 64-bit counterpart.
    EXPECT_EQ(BigInteger::Abs(BigInteger(kMin)).ToString(), "9223372036854775808");
    EXPECT_EQ(BigInteger::Pow10(40).DigitCount(), 41u);
    // The sign is not counted as a digit.
    EXPECT_EQ(BigInteger(-5).DigitCount(), 1u);

    std::int64_t out = 0;
    EXPECT_TRUE(BigInteger(kMin).TryToInt64(out));
    EXPECT_EQ(out, kMin);
    EXPECT_FALSE(B("9223372036854775808").TryToInt64(out));
    // Saturating conversions stop at the nearest limit instead of wrapping, here for values one
    // step outside the range.
    EXPECT_EQ(B("9223372036854775808").ToInt64Saturated(), kMax);
    EXPECT_EQ(B("-9223372036854775809").ToInt64Saturated(), kMin);
    EXPECT_EQ(BigInteger(5'000'000'000LL).ToInt32Saturated(), std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(BigInteger(5'000'000'000LL).FitsInt32());
    EXPECT_TRUE(BigInteger(-2147483648LL).FitsInt32());
    // Reading this unsigned value as signed would give -1.
    EXPECT_EQ(BigInteger(18446744073709551615ULL).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(-3).Sign(), -1);
    EXPECT_EQ(B("-99999999999999999999").Sign(), -1);
}

namespace {
int g_allocations = 0;
// GMP's own functions, which the counting versions forward to.
void* (*g_alloc)(size_t);
void* (*g_realloc)(void*, size_t, size_t);
void (*g_free)(void*, size_t);
void* CountAlloc(size_t n) {
    ++g_allocations;
    return g_alloc(n);
}
void* CountRealloc(void* p, size_t old, size_t n) {
    ++g_allocations;
    return g_realloc(p, old, n);
}
}  // namespace

// The float path of the game's large quantities builds and copies small integers all the time.
TEST(BigInteger, SmallValuesNeverAllocate) {
    // The originals must be saved before the counters are installed, since the counters call
    // through them.
    mp_get_memory_functions(&g_alloc, &g_realloc, &g_free);
    mp_set_memory_functions(CountAlloc, CountRealloc, g_free);
    g_allocations = 0;
    {
        BigInteger a(12345), b = BigInteger::FromDouble(-9.9e17);
        BigInteger c = a;
        c = b;
        BigInteger d = std::move(c);
        d += a;
        // Traced: d starts at -990000000000000000, adding 12345 gives -989999999999987655, times 3
        // is -2969999999999962965, and 12345 / 7 = 1763 is then subtracted.
        d = d * BigInteger(3) - a / BigInteger(7);
        EXPECT_EQ(d, BigInteger(-2969999999999964728LL));
    }
    int small = g_allocations;
    {
        BigInteger big = BigInteger::Pow10(30);
        BigInteger copy = big;
        EXPECT_EQ(copy, big);
    }
    int large = g_allocations - small;
    // The allocator is global to the process, so it is put back before the results are judged.
    mp_set_memory_functions(g_alloc, g_realloc, g_free);
    EXPECT_EQ(small, 0);
    // Proves that the hook does count, without which the zero above would mean nothing.
    EXPECT_GT(large, 0);
}
