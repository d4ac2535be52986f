#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/core/BigInteger.h"

namespace Varnel {

// A large quantity (coins, balls, health, damage) held twice: as an exact integer and as a 32-bit float.
// Arithmetic runs on the float while it stays finite and falls back to the integer once it overflows; beyond
// the float range `f` is +-infinity and `bi` carries the value. There is deliberately no comparison: callers
// compare `bi` (can this be paid?) or `f`.
struct BIorF {
    plat::BigInteger bi;
    float f = 0.0f;

    BIorF() = default;
    BIorF(int value);
    BIorF(std::int64_t value);
    // Integer half: the float truncated toward zero. An infinite float keeps the largest finite float's
    // integer of that sign, NaN gives 0 (the integer half never holds a made-up magnitude).
    explicit BIorF(float value) : bi(IntegerHalf(value)), f(value) {}
    // Float half: the nearest float, +-infinity beyond the float range.
    explicit BIorF(const plat::BigInteger& value);
    // Both halves as given, no consistency check.
    BIorF(const plat::BigInteger& integer, float value) : bi(integer), f(value) {}

    static BIorF FromFloat(float value) { return BIorF(value); }

    // Out of range: an error is logged and the result saturates at the type's limit.
    explicit operator std::int32_t() const;
    explicit operator std::int64_t() const;

    BIorF operator+() const { return *this; }
    BIorF operator-() const { return BIorF(-bi, -f); }
    // The float path is inline: while both floats and the result are finite no big-integer work is done.
    friend BIorF operator+(const BIorF& a, const BIorF& b) {
        const float s = a.f + b.f;
        return std::isfinite(s) ? BIorF(s) : BIorF(a.bi + b.bi);
    }
    friend BIorF operator-(const BIorF& a, const BIorF& b) {
        // Infinity minus infinity is NaN: the integer halves hold both operands exactly, so use them.
        const float s = a.f - b.f;
        return std::isfinite(s) ? BIorF(s) : BIorF(a.bi - b.bi);
    }
    friend BIorF operator*(const BIorF& a, const BIorF& b) {
        if (std::isfinite(a.f) && std::isfinite(b.f)) {
            const float p = a.f * b.f;
            if (!std::isinf(p)) return BIorF(p);
        }
        return Multiply(a, b);
    }
    // A zero divisor logs an error and gives 0.
    friend BIorF operator/(const BIorF& a, const BIorF& b) {
        if (std::isfinite(a.f) && std::isfinite(b.f) && b.f != 0.0f) {
            const float q = a.f / b.f;
            if (!std::isinf(q)) return BIorF(q);
        }
        return Divide(a, b);
    }

    BIorF& operator+=(const BIorF& o) { return *this = *this + o; }
    BIorF& operator-=(const BIorF& o) { return *this = *this - o; }
    BIorF& operator*=(const BIorF& o) { return *this = *this * o; }
    BIorF& operator/=(const BIorF& o) { return *this = *this / o; }

    // The integer digits beyond +-1,000,000 (by the integer half), else the float in the general format.
    std::string ToString() const;

    // The fixed-point factor of a float: the float to 7 significant digits (rounded half to even on its
    // exact value), times 10,000, truncated. Exact in big integers, so large operands do not overflow.
    static plat::BigInteger FixedPointFactor(float x);

private:
    // The float truncated toward zero; values of 64 bits convert inline.
    static plat::BigInteger IntegerHalf(float value) {
        if (value >= -0x1p63f && value < 0x1p63f) return plat::BigInteger(static_cast<std::int64_t>(value));
        return WideIntegerHalf(value);
    }
    static plat::BigInteger WideIntegerHalf(float value);
    // Every case of the operators, the float path included (used when an operand or the result is not
    // finite).
    static BIorF Multiply(const BIorF& left, const BIorF& right);
    static BIorF Divide(const BIorF& left, const BIorF& right);
};

// Readable values in test failure messages.
inline void PrintTo(const BIorF& value, std::ostream* os) {
    *os << value.bi.ToString() << " / " << value.f;
}

}  // namespace Varnel
