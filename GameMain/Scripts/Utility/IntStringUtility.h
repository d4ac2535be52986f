#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Utility/BIorF.h"
#include "platform/core/BigInteger.h"

namespace Varnel {

// Compact number texts for counters and prices.
class IntStringUtility {
public:
    // "", "k", "m", "b", "t", then "A" to "Z": the suffix per whole thousand-group above the leading group.
    static const std::vector<std::string>& UnitSymbol();

    static std::string IntToString(std::int64_t number);   // "1.23K", "2B": up to two decimals
    static std::string IntToString2(std::int64_t number);  // at most one decimal
    static std::string IntToString3(std::int64_t number);  // whole units, floored
    static std::int64_t longToUniform(std::int64_t number);

    // Three significant digits, cut, and a UnitSymbol suffix ("1.00k", "12.3k", "123k", "1.23m").
    static std::string BigIntegerToString3(const plat::BigInteger& number);
    // The leading group, always two more digits (cut), and the suffix ("1.23k", "123.45k").
    static std::string BigIntegerToString02(const plat::BigInteger& number);

    static std::string BIorFToString3(const BIorF& number);
    static std::string BIorFToString3WithoutFloat(const BIorF& number);
};

}  // namespace Varnel
