#pragma once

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
    explicit BIorF(float value);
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
    friend BIorF operator+(const BIorF& a, const BIorF& b);
    friend BIorF operator-(const BIorF& a, const BIorF& b);
    friend BIorF operator*(const BIorF& a, const BIorF& b);
    // A zero divisor logs an error and gives 0.
    friend BIorF operator/(const BIorF& a, const BIorF& b);

    BIorF& operator+=(const BIorF& o) { return *this = *this + o; }
    BIorF& operator-=(const BIorF& o) { return *this = *this - o; }
    BIorF& operator*=(const BIorF& o) { return *this = *this * o; }
    BIorF& operator/=(const BIorF& o) { return *this = *this / o; }

    // The integer digits beyond +-1,000,000 (by the integer half), else the float in the general format.
    std::string ToString() const;

    // The fixed-point factor of a float: the float to 7 significant digits, times 10,000, truncated. Exact in
    // big integers, so large operands do not overflow.
    static plat::BigInteger FixedPointFactor(float x);
};

// Readable values in test failure messages.
inline void PrintTo(const BIorF& value, std::ostream* os) {
    *os << value.bi.ToString() << " / " << value.f;
}

}  // namespace Varnel
