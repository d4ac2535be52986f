/*
 * Implements integers of any size, kept as a plain 64-bit number while they fit and as a GMP
 * integer once they do not. The operators try 64-bit arithmetic first and go through Compute when
 * it would overflow or when an operand is big. Compute and Assign move a result back to the small
 * form whenever it fits, and Compare and the conversions rely on a big value lying outside the
 * 64-bit range.
 */
#include "platform/core/BigInteger.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

namespace plat {

namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

mpz_class FromInt64(std::int64_t v) {
    mpz_class z;
    // mpz_set_si takes a long, which is 64 bits on the platforms we build for.
    static_assert(sizeof(long) == sizeof(std::int64_t));
    mpz_set_si(z.get_mpz_t(), static_cast<long>(v));
    return z;
}

// A read-only GMP view of a 64-bit value: no allocation.
mpz_srcptr View(std::int64_t v, __mpz_struct& z, mp_limb_t& limb) {
    static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == 8);
    // Subtracting from an unsigned zero gives the magnitude without signed overflow: -5 becomes 5,
    // and the lowest value becomes 2^63.
    limb = v < 0 ? mp_limb_t{0} - static_cast<mp_limb_t>(v) : static_cast<mp_limb_t>(v);
    // GMP keeps the sign in the limb count: -1, 0 or 1 here. The view points at limb, so limb must
    // outlive its use.
    return mpz_roinit_n(&z, &limb, v < 0 ? -1 : (v > 0 ? 1 : 0));
}

// Runs `op(out, a, b)` on the value held in (isBig, small, big) and the other operand, writing the result
// back in place: the GMP integer is made only when the value is not small already, and dropped again when
// the result fits 64 bits. GMP allows the output to be an input.
template <class Op>
void Compute(bool& isBig, std::int64_t& small, __mpz_struct& big, bool otherIsBig, std::int64_t otherSmall,
             const __mpz_struct& otherBig, Op op) {
    __mpz_struct viewA, viewB;
    mp_limb_t limbA, limbB;
    // Built before big is touched, and from a copy of the other operand's small value, so a small
    // x can be added to itself.
    mpz_srcptr b = otherIsBig ? &otherBig : View(otherSmall, viewB, limbB);
    if (isBig) {
        op(&big, &big, b);
    } else {
        mpz_srcptr a = View(small, viewA, limbA);
        // A small value has no GMP storage, so big must be initialised before it can take the
        // result.
        mpz_init(&big);
        op(&big, a, b);
        isBig = true;
    }
    // Shrinks as soon as possible: 2^63 minus 1 fits again, so the storage is freed and the number
    // moves to small.
    if (mpz_fits_slong_p(&big)) {
        small = mpz_get_si(&big);
        mpz_clear(&big);
        isBig = false;
    } else {
        small = 0;
    }
}

}  // namespace

BigInteger::BigInteger(unsigned long value) {
    if (value <= static_cast<unsigned long>(kMax64)) {
        m_small = static_cast<std::int64_t>(value);
    } else {
        mpz_class z;
        mpz_set_ui(z.get_mpz_t(), value);
        Assign(z.get_mpz_t());
    }
}

BigInteger::BigInteger(unsigned long long value) : BigInteger(static_cast<unsigned long>(value)) {}

BigInteger::BigInteger(const mpz_class& value) {
    Assign(value.get_mpz_t());
}

// Call this only while no GMP integer is held, as mpz_init_set would lose the old one's memory.
void BigInteger::InitBig(mpz_srcptr z) {
    mpz_init_set(&m_big, z);
    m_isBig = true;
}

void BigInteger::ReleaseBig() {
    mpz_clear(&m_big);
    m_isBig = false;
}

void BigInteger::Assign(mpz_srcptr z) {
    if (mpz_fits_slong_p(z)) {
        std::int64_t v = mpz_get_si(z);
        Release();
        m_small = v;
        return;
    }
    if (m_isBig) {
        mpz_set(&m_big, z);
    } else {
        mpz_init_set(&m_big, z);
        m_isBig = true;
    }
    m_small = 0;
}

mpz_class BigInteger::ToMpz() const {
    return m_isBig ? mpz_class(&m_big) : FromInt64(m_small);
}

BigInteger BigInteger::FromDouble(double value) {
    if (std::isnan(value)) return BigInteger();
    // GMP can not convert an infinity, so it is cut to the largest finite double of the same sign.
    if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
    double t = std::trunc(value);
    // Doubles in [-2^63, 2^63) convert exactly.
    if (t >= -9223372036854775808.0 && t < 9223372036854775808.0)
        return BigInteger(static_cast<std::int64_t>(t));
    mpz_class z;
    mpz_set_d(z.get_mpz_t(), t);
    return BigInteger(z);
}

bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
    if (text.empty()) return false;
    std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return false;
    // mpz_set_str would accept white space, so anything but digits after the sign is refused
    // first.
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    // mpz_set_str takes no leading plus: +12 is passed as 12, while -12 keeps its sign.
    std::string digits(text.substr(text[0] == '+' ? 1 : 0));
    mpz_class z;
    if (mpz_set_str(z.get_mpz_t(), digits.c_str(), 10) != 0) return false;
    out = BigInteger(z);
    return true;
}

// Failed input is logged and gives the default value; use TryParse to tell the cases apart.
BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger result;
    if (!TryParse(text, result)) {
        Log::Error("Can not parse '{}' as an integer.", text);
        return BigInteger();
    }
    return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    mpz_class z;
    mpz_class b = base.ToMpz();
    mpz_pow_ui(z.get_mpz_t(), b.get_mpz_t(), exponent);
    return BigInteger(z);
}

BigInteger BigInteger::Pow10(unsigned exponent) {
    // 10^18 is the largest power of ten that fits a signed 64-bit number.
    if (exponent <= 18) {
        std::int64_t v = 1;
        for (unsigned i = 0; i < exponent; ++i) v *= 10;
        return BigInteger(v);
    }
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, exponent);
    return BigInteger(z);
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    return value.Sign() < 0 ? -value : value;
}

std::string BigInteger::ToString() const {
    if (!m_isBig) return std::to_string(m_small);
    return mpz_class(&m_big).get_str(10);
}

double BigInteger::ToDouble() const {
    if (!m_isBig) return static_cast<double>(m_small);  // correctly rounded by the conversion
    const mpz_srcptr z = &m_big;
    std::size_t bits = mpz_sizeinbase(z, 2);
    // From 2^1024 on, the value is beyond the range of a double.
    if (bits > 1024) return mpz_sgn(z) < 0 ? -HUGE_VAL : HUGE_VAL;
    // Keep the top 64 bits and fold the rest into a sticky bit, so the one hardware conversion rounds right.
    // The limbs hold the magnitude; the lowest set bit is the same for the value and its magnitude.
    const std::size_t shift = bits - 64;
    // A big value has 64 bits or more, so shift can not wrap; 65 bits give shift 1, limb 0 and
    // offset 1.
    const std::size_t limb = shift / 64, offset = shift % 64;
    const mp_limb_t low = mpz_getlimbn(z, static_cast<mp_size_t>(limb));
    const mp_limb_t next = limb + 1 < mpz_size(z) ? mpz_getlimbn(z, static_cast<mp_size_t>(limb + 1)) : 0;
    // An offset of 0 is kept apart because shifting by 64 is undefined.
    std::uint64_t high = offset == 0 ? low : (low >> offset) | (next << (64 - offset));
    const bool sticky = mpz_scan1(z, 0) < shift;
    // For 2^64 + 2^11 + 1, high is 2^63 + 2^10, an exact tie that would round down; the sticky bit
    // tips it up, giving 2^64 + 2^12.
    if (sticky) high |= 1;
    double d = std::ldexp(static_cast<double>(high), static_cast<int>(shift));
    return mpz_sgn(z) < 0 ? -d : d;
}

float BigInteger::ToFloat() const {
    return static_cast<float>(ToDouble());
}

bool BigInteger::FitsInt32() const {
    return !m_isBig && m_small >= std::numeric_limits<std::int32_t>::min() &&
           m_small <= std::numeric_limits<std::int32_t>::max();
}

bool BigInteger::TryToInt64(std::int64_t& out) const {
    if (m_isBig) return false;
    out = m_small;
    return true;
}

std::int64_t BigInteger::ToInt64Saturated() const {
    if (!m_isBig) return m_small;
    return mpz_sgn(&m_big) < 0 ? kMin64 : kMax64;
}

// Cuts to 64 bits first and then to 32, so 3000000000 gives 2147483647.
std::int32_t BigInteger::ToInt32Saturated() const {
    std::int64_t v = ToInt64Saturated();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

int BigInteger::Sign() const {
    if (!m_isBig) return (m_small > 0) - (m_small < 0);
    return mpz_sgn(&m_big);
}

std::size_t BigInteger::DigitCount() const {
    std::string text = ToString();
    // The minus sign is not a digit: -120 gives 3, and 0 gives 1.
    return text.size() - (text[0] == '-' ? 1 : 0);
}

BigInteger BigInteger::operator-() const {
    // The lowest 64-bit value has no 64-bit negative, so GMP takes that case.
    if (!m_isBig && m_small != kMin64) return BigInteger(-m_small);
    mpz_class z = -ToMpz();
    return BigInteger(z);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    std::int64_t r;
    // When the builtin reports overflow, r is dropped and m_small still holds the operand that
    // Compute needs.
    if (!m_isBig && !other.m_isBig && !__builtin_add_overflow(m_small, other.m_small, &r)) {
        m_small = r;
        return *this;
    }
    Compute(m_isBig, m_small, m_big, other.m_isBig, other.m_small, other.m_big, mpz_add);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    std::int64_t r;
    if (!m_isBig && !other.m_isBig && !__builtin_sub_overflow(m_small, other.m_small, &r)) {
        m_small = r;
        return *this;
    }
    Compute(m_isBig, m_small, m_big, other.m_isBig, other.m_small, other.m_big, mpz_sub);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    std::int64_t r;
    if (!m_isBig && !other.m_isBig && !__builtin_mul_overflow(m_small, other.m_small, &r)) {
        m_small = r;
        return *this;
    }
    Compute(m_isBig, m_small, m_big, other.m_isBig, other.m_small, other.m_big, mpz_mul);
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero()) throw FrameworkException("Attempted to divide by zero.");
    // The lowest value divided by -1 is 2^63, which overflows. Both paths round toward zero: -7 /
    // 2 is -3.
    if (!m_isBig && !other.m_isBig && !(m_small == kMin64 && other.m_small == -1)) {
        m_small /= other.m_small;
        return *this;
    }
    Compute(m_isBig, m_small, m_big, other.m_isBig, other.m_small, other.m_big, mpz_tdiv_q);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) throw FrameworkException("Attempted to divide by zero.");
    if (!m_isBig && !other.m_isBig) {
        // Any remainder by -1 is 0, while dividing the lowest value by -1 would overflow.
        m_small = other.m_small == -1 ? 0 : m_small % other.m_small;
        return *this;
    }
    // The remainder takes the dividend's sign on both paths, so -7 % 3 is -1.
    Compute(m_isBig, m_small, m_big, other.m_isBig, other.m_small, other.m_big, mpz_tdiv_r);
    return *this;
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
    if (!a.m_isBig && !b.m_isBig) return (a.m_small > b.m_small) - (a.m_small < b.m_small);
    // A big value lies outside the int64 range, so against a small one only its sign matters.
    if (a.m_isBig && !b.m_isBig) return mpz_sgn(&a.m_big);
    // The sign is flipped, as b is the big one: 5 against 2^70 gives -1.
    if (!a.m_isBig && b.m_isBig) return -mpz_sgn(&b.m_big);
    int c = mpz_cmp(&a.m_big, &b.m_big);
    // mpz_cmp promises only a sign, so its result is reduced to -1, 0 or 1.
    return (c > 0) - (c < 0);
}

}  // namespace plat
