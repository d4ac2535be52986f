#include "Utility/BIorF.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

namespace Varnel {

namespace {

const plat::BigInteger kScale(10000);

bool IsInfinite(float x) {
    return std::isinf(x);
}

// Past the float range, or not a number (infinity minus infinity): the float half can not be trusted.
bool Unusable(float x) {
    return !std::isfinite(x);
}

}  // namespace

BIorF::BIorF(int value) : bi(value), f(static_cast<float>(value)) {}

BIorF::BIorF(std::int64_t value) : bi(value), f(static_cast<float>(value)) {}

BIorF::BIorF(float value) : f(value) {
    if (std::isinf(value)) {
        bi = plat::BigInteger::FromFloat(value > 0 ? FLT_MAX : -FLT_MAX);
    } else {
        bi = plat::BigInteger::FromFloat(value);  // NaN gives 0
    }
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

plat::BigInteger BIorF::FixedPointFactor(float x) {
    if (!std::isfinite(x) || x == 0.0f) return plat::BigInteger(0);
    // Seven significant digits, rounded half to even on the exact value (as the decimal conversion does):
    // x = m * 10^(e-6) with the 7-digit mantissa m; the factor is m * 10^(e-2), truncated toward zero.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(x));
    const char* mark = std::strchr(text, 'e');
    int exponent = std::atoi(mark + 1);
    std::string mantissa;
    for (const char* p = text; p < mark; ++p) {
        if (*p >= '0' && *p <= '9') mantissa.push_back(*p);
    }
    plat::BigInteger m = plat::BigInteger::Parse(mantissa);
    if (x < 0) m = -m;
    int shift = exponent - 2;
    if (shift >= 0) return m * plat::BigInteger::Pow10(static_cast<unsigned>(shift));
    return m / plat::BigInteger::Pow10(static_cast<unsigned>(-shift));
}

BIorF operator+(const BIorF& a, const BIorF& b) {
    float s = a.f + b.f;
    if (Unusable(s)) return BIorF(a.bi + b.bi);
    return BIorF(s);
}

BIorF operator-(const BIorF& a, const BIorF& b) {
    float s = a.f - b.f;
    // Infinity minus infinity is NaN: the integer halves hold both operands exactly, so use them.
    if (Unusable(s)) return BIorF(a.bi - b.bi);
    return BIorF(s);
}

BIorF operator*(const BIorF& left, const BIorF& right) {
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

BIorF operator/(const BIorF& left, const BIorF& right) {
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
