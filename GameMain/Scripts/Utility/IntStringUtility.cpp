#include "Utility/IntStringUtility.h"

#include <cmath>

#include "platform/core/DotNetFormat.h"

namespace Varnel {

namespace {

// The size class of a 64-bit number: its unit and suffix; unit 0 below 1,000.
struct SizeClass {
    std::int64_t unit;
    const char* suffix;
};

SizeClass ClassOf(std::int64_t number) {
    if (number >= 1'000'000'000) return {1'000'000'000, "B"};
    if (number >= 1'000'000) return {1'000'000, "M"};
    if (number >= 1'000) return {1'000, "K"};
    return {0, ""};
}

// The number in units of its class, in single precision.
float Scaled(std::int64_t number, std::int64_t unit) {
    return static_cast<float>(number) / static_cast<float>(unit);
}

// The leading group, the digits after it and the suffix of a non-negative number's decimal text.
struct Groups {
    std::string digits;
    std::size_t lead;
    const std::string* suffix;
};

Groups GroupsOf(const std::string& digits) {
    const auto& symbols = IntStringUtility::UnitSymbol();
    std::size_t length = digits.size();
    std::size_t index = (length - 1) / 3;
    if (index >= symbols.size()) index = symbols.size() - 1;
    return {digits, length - 3 * index, &symbols[index]};
}

// Negative numbers are written as the minus sign and the text of their magnitude.
std::string WithSign(const plat::BigInteger& number, std::string (*format)(const std::string&)) {
    if (number.Sign() < 0) return std::string("-").append(format(plat::BigInteger::Abs(number).ToString()));
    return format(number.ToString());
}

// The last unit symbol takes a leading group of up to six digits; past that (more than 96 digits) a number
// reads as its first digits and a power of ten, "1.23e300", as a longer group would run across any counter.
bool PastTheSymbols(const std::string& text) {
    return text.size() > 3 * IntStringUtility::UnitSymbol().size() + 3;
}

std::string WithExponent(const std::string& text) {
    return text.substr(0, 1) + "." + text.substr(1, 2) + "e" + std::to_string(text.size() - 1);
}

std::string Three(const std::string& text) {
    if (PastTheSymbols(text)) return WithExponent(text);
    Groups g = GroupsOf(text);
    std::size_t m = std::min<std::size_t>(text.size(), 3);
    std::string out = text.substr(0, g.lead);
    if (m > g.lead) out.append(".").append(text, g.lead, m - g.lead);
    return out.append(*g.suffix);
}

std::string TwoDecimals(const std::string& text) {
    if (PastTheSymbols(text)) return WithExponent(text);
    Groups g = GroupsOf(text);
    if (text.size() <= 3) return text + *g.suffix;
    std::string out = text.substr(0, g.lead);
    return out.append(".").append(text, g.lead, 2).append(*g.suffix);
}

}  // namespace

const std::vector<std::string>& IntStringUtility::UnitSymbol() {
    static const std::vector<std::string> symbols = [] {
        std::vector<std::string> s = {"", "k", "m", "b", "t"};
        for (char c = 'A'; c <= 'Z'; ++c) s.emplace_back(1, c);
        return s;
    }();
    return symbols;
}

std::string IntStringUtility::IntToString(std::int64_t number) {
    SizeClass c = ClassOf(number);
    if (c.unit == 0) return std::to_string(number);
    return plat::DotNetFormat::Format(Scaled(number, c.unit), "0.##") + c.suffix;
}

std::string IntStringUtility::IntToString2(std::int64_t number) {
    SizeClass c = ClassOf(number);
    if (c.unit == 0) return std::to_string(number);
    return plat::DotNetFormat::Format(Scaled(number, c.unit), "0.#") + c.suffix;
}

std::string IntStringUtility::IntToString3(std::int64_t number) {
    SizeClass c = ClassOf(number);
    if (c.unit == 0) return std::to_string(number);
    // Whole units fit 32 bits up to about 2.1e18; the count is kept in 64 bits so larger numbers stay right.
    return std::to_string(static_cast<std::int64_t>(std::floor(Scaled(number, c.unit)))) + c.suffix;
}

std::int64_t IntStringUtility::longToUniform(std::int64_t number) {
    SizeClass c = ClassOf(number);
    if (c.unit == 0) return number;
    std::int64_t result;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(std::floor(Scaled(number, c.unit))), c.unit,
                               &result)) {
        return number;  // the float quotient rounded up past the 64-bit range
    }
    return result;
}

std::string IntStringUtility::BigIntegerToString3(const plat::BigInteger& number) {
    return WithSign(number, Three);
}

std::string IntStringUtility::BigIntegerToString02(const plat::BigInteger& number) {
    return WithSign(number, TwoDecimals);
}

std::string IntStringUtility::BIorFToString3(const BIorF& number) {
    if (number.bi >= plat::BigInteger(1000)) return BigIntegerToString3(number.bi);
    if (number.f >= 100.0f) return plat::DotNetFormat::Format(number.f, "0");
    if (number.f >= 10.0f) return plat::DotNetFormat::Format(number.f, "0.#");
    return plat::DotNetFormat::Format(number.f, "0.##");
}

std::string IntStringUtility::BIorFToString3WithoutFloat(const BIorF& number) {
    if (number.bi >= plat::BigInteger(1000)) return BigIntegerToString3(number.bi);
    if (number.f > 0.0f && number.f < 1.0f) return "1";
    return plat::DotNetFormat::Format(number.f, "0");
}

}  // namespace Varnel
