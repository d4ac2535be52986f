#include "Utility/BIorF.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

namespace Varnel {

namespace {

const plat::BigInteger kScale(10000);

bool IsInfinite(float x) {
    return std::isinf(x);
}

}  // namespace

BIorF::BIorF(int value) : bi(value), f(static_cast<float>(value)) {}

BIorF::BIorF(std::int64_t value) : bi(value), f(static_cast<float>(value)) {}

plat::BigInteger BIorF::WideIntegerHalf(float value) {
    if (std::isinf(value)) return plat::BigInteger::FromFloat(value > 0 ? FLT_MAX : -FLT_MAX);
    return plat::BigInteger::FromFloat(value);  // NaN gives 0
}

BIorF::BIorF(const plat::BigInteger& value) : bi(value), f(value.ToFloat()) {}

BIorF::operator std::int32_t() const {
    if (!bi.FitsInt32()) plat::Log::Error("BIorF {} does not fit a 32-bit integer.", bi.ToString());
    return bi.ToInt32Saturated();
}

BIorF::operator std::int64_t() const {
    if (!bi.FitsInt64()) plat::Log::Error("BIorF {} does not fit a 64-bit integer.", bi.ToString());
    return bi.ToInt64Saturated();
}

namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

unsigned __int128 Pow10Wide(int n) {
    unsigned __int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The seven-digit mantissa m of |x| = m x 10^(e-6), m in [10^6, 10^7), rounded half to even on the exact
// value; false below 10^-6 (and where the first estimate already says so: the factor of anything below
// 10^-5 is 0). Between 10^-6 and 10^7 the scaled value
// |x| x 10^(6-e) is exact in a double (24 + 28 bits); above, |x| is an integer below 2^128.
bool SevenDigits(float x, std::int64_t& mantissa, int& exponent) {
    const double a = std::fabs(static_cast<double>(x));
    int e = static_cast<int>(std::floor(std::log10(a)));
    if (e < -6) return false;  // the estimate is off by at most one: the value is below 10^-5
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (e < -6) return false;
        if (e <= 6) {
            const double s = a * kPow10[6 - e];
            if (s < 1e6) {
                --e;
                continue;
            }
            if (s >= 1e7) {
                ++e;
                continue;
            }
            mantissa = static_cast<std::int64_t>(std::nearbyint(s));
        } else {
            const auto value = static_cast<unsigned __int128>(a);
            const unsigned __int128 unit = Pow10Wide(e - 6);
            const unsigned __int128 q = value / unit, r = value % unit;
            if (q < 1000000) {
                --e;
                continue;
            }
            if (q >= 10000000) {
                ++e;
                continue;
            }
            mantissa = static_cast<std::int64_t>(q);
            if (2 * r > unit || (2 * r == unit && (mantissa & 1))) ++mantissa;
        }
        if (mantissa == 10000000) {
            mantissa = 1000000;
            ++e;
        }
        exponent = e;
        return true;
    }
    return false;
}

}  // namespace

plat::BigInteger BIorF::FixedPointFactor(float x) {
    if (!std::isfinite(x) || x == 0.0f) return plat::BigInteger(0);
    // x = m x 10^(e-6) with the 7-digit mantissa m; the factor is m x 10^(e-2), truncated toward zero.
    std::int64_t m = 0;
    int exponent = 0;
    if (!SevenDigits(x, m, exponent)) return plat::BigInteger(0);
    if (x < 0) m = -m;
    const int shift = exponent - 2;
    if (shift >= 0) return plat::BigInteger(m) * plat::BigInteger::Pow10(static_cast<unsigned>(shift));
    return plat::BigInteger(m / static_cast<std::int64_t>(kPow10[-shift]));  // -shift is at most 8
}

BIorF BIorF::Multiply(const BIorF& left, const BIorF& right) {
    const float a = left.f, b = right.f;
    const bool ia = IsInfinite(a), ib = IsInfinite(b);
    if (ia && ib) return BIorF(left.bi * right.bi);
    if (ia) return BIorF(left.bi * BIorF::FixedPointFactor(b) / kScale);
    if (ib) return BIorF(right.bi * BIorF::FixedPointFactor(a) / kScale);
    float p = a * b;
    if (!IsInfinite(p)) return BIorF(p);
    // The operand with the greater float gives its integer half, the other its factor (signed comparison).
    if (a < b) return BIorF(right.bi * BIorF::FixedPointFactor(a) / kScale);
    return BIorF(left.bi * BIorF::FixedPointFactor(b) / kScale);
}

BIorF BIorF::Divide(const BIorF& left, const BIorF& right) {
    const float a = left.f, b = right.f;
    const bool ia = IsInfinite(a), ib = IsInfinite(b);
    if (!ia && !ib) {
        if (b == 0.0f) {
            plat::Log::Error("BIorF division of {} by zero.", left.ToString());
            return BIorF(0);
        }
        float q = a / b;
        if (!IsInfinite(q)) return BIorF(q);
        // The float quotient overflowed: go on exactly, as for a dividend beyond the float range.
    }
    plat::BigInteger quotient;  // 10,000 x the quotient
    plat::BigInteger whole;     // the quotient, truncated
    if (!ib) {
        // A finite divisor counts by its fixed-point factor (as in multiplication), never by its truncated
        // integer half, which is 1 for 1.5 and 0 below 1.
        plat::BigInteger factor = BIorF::FixedPointFactor(b);
        if (!factor.IsZero()) {
            whole = left.bi * kScale / factor;
            quotient = left.bi * kScale * kScale / factor;
        } else if (b == 0.0f) {
            plat::Log::Error("BIorF division of {} by zero.", left.ToString());
            return BIorF(0);
        } else {
            // Below 0.0001 the factor is 0: divide by the float's exact value, mantissa x 2^exponent.
            int exponent = 0;
            const float fraction = std::frexp(b, &exponent);
            const plat::BigInteger mantissa(static_cast<std::int64_t>(std::ldexp(fraction, 24)));
            const int shift = 24 - exponent;  // b = mantissa / 2^shift
            plat::BigInteger scaled = left.bi;
            plat::BigInteger divisor = mantissa;
            if (shift >= 0)
                scaled *= plat::BigInteger::Pow(plat::BigInteger(2), static_cast<unsigned>(shift));
            else
                divisor *= plat::BigInteger::Pow(plat::BigInteger(2), static_cast<unsigned>(-shift));
            whole = scaled / divisor;
            quotient = scaled * kScale / divisor;
        }
    } else {
        if (right.bi.IsZero()) return BIorF(0);
        whole = left.bi / right.bi;
        quotient = kScale * left.bi / right.bi;
    }
    plat::BigInteger magnitude = plat::BigInteger::Abs(quotient);
    if (magnitude > plat::BigInteger(10'000'000)) return BIorF(whole);
    if (magnitude.IsZero()) return BIorF(0);
    return BIorF(static_cast<float>(quotient.ToInt32Saturated()) / 10000.0f);
}

std::string BIorF::ToString() const {
    if (bi > plat::BigInteger(1'000'000) || bi < plat::BigInteger(-1'000'000)) return bi.ToString();
    return plat::DotNetFormat::General(f);
}

}  // namespace Varnel
