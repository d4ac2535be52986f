#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace plat {

// Arbitrary-precision signed integer. Values that fit 64 bits stay inline (no allocation), so the
// common small case costs about as much as an int64; larger values live in a GMP integer.
// Division and remainder truncate toward zero (as C# and C++ do for built-in integers).
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int value) : m_small(value) {}
    BigInteger(long value) : m_small(value) {}
    BigInteger(long long value) : m_small(static_cast<std::int64_t>(value)) {}
    BigInteger(unsigned int value) : m_small(value) {}
    BigInteger(unsigned long value);
    BigInteger(unsigned long long value);
    explicit BigInteger(const mpz_class& value);

    // Copies, moves and destruction are inline: for values of 64 bits they are a few moves and a test.
    BigInteger(const BigInteger& other) : m_small(other.m_small) {
        if (other.m_isBig) InitBig(&other.m_big);
    }
    BigInteger(BigInteger&& other) noexcept : m_isBig(other.m_isBig), m_small(other.m_small) {
        if (other.m_isBig) {
            m_big = other.m_big;  // the limbs change owner
            other.m_isBig = false;
            other.m_small = 0;
        }
    }
    BigInteger& operator=(const BigInteger& other) {
        if (other.m_isBig) {
            if (this != &other) Assign(&other.m_big);
        } else {
            Release();
            m_small = other.m_small;
        }
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept {
        if (this == &other) return *this;
        Release();
        m_small = other.m_small;
        if (other.m_isBig) {
            m_big = other.m_big;
            m_isBig = true;
            other.m_isBig = false;
            other.m_small = 0;
        }
        return *this;
    }
    ~BigInteger() { Release(); }

    // Truncates toward zero. NaN gives 0; an infinity gives the largest finite value of that sign
    // (the nearest representable answer; callers treat infinity as "beyond range" before converting).
    static BigInteger FromDouble(double value);
    static BigInteger FromFloat(float value) { return FromDouble(static_cast<double>(value)); }

    // Decimal text: optional leading '-' or '+', then digits, nothing else. False (out untouched) when the
    // text is not such a number.
    static bool TryParse(std::string_view text, BigInteger& out);
    // Like TryParse, but logs an error naming the text and answers 0 on bad input.
    static BigInteger Parse(std::string_view text);

    static BigInteger Pow(const BigInteger& base, unsigned exponent);
    static BigInteger Pow10(unsigned exponent);
    static BigInteger Abs(const BigInteger& value);

    std::string ToString() const;  // decimal digits, '-' when negative
    double ToDouble() const;       // nearest double (round half to even); +-inf beyond the double range
    float ToFloat() const;         // (float)ToDouble(), +-inf beyond the float range
    bool FitsInt64() const { return !m_isBig; }
    bool FitsInt32() const;
    bool TryToInt64(std::int64_t& out) const;
    // Saturate at the type's limits; callers that must detect overflow use TryToInt64 / FitsInt32.
    std::int64_t ToInt64Saturated() const;
    std::int32_t ToInt32Saturated() const;
    mpz_class ToMpz() const;

    int Sign() const;  // -1, 0, 1
    bool IsZero() const { return !m_isBig && m_small == 0; }
    std::size_t DigitCount() const;  // decimal digits of |value|; 1 for zero

    BigInteger operator-() const;
    BigInteger operator+() const { return *this; }
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    // A zero divisor is a programming error: throws plat::FrameworkException.
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return Compare(a, b) <=> 0;
    }

    static int Compare(const BigInteger& a, const BigInteger& b);

private:
    // Takes the value of `z` (inline when it fits 64 bits).
    void Assign(mpz_srcptr z);
    void Release() {
        if (m_isBig) ReleaseBig();
    }
    void ReleaseBig();
    void InitBig(mpz_srcptr z);

    // The GMP integer is initialised only while in use: small values cost no library call and no allocation.
    bool m_isBig = false;
    std::int64_t m_small = 0;
    __mpz_struct m_big{};
};

inline void PrintTo(const BigInteger& value, std::ostream* os) {
    *os << value.ToString();
}

}  // namespace plat
