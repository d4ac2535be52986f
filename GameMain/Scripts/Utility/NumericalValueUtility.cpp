/*
 * Computes workshop prices in exact integers and chapter defence in floats.
 */
#include "Utility/NumericalValueUtility.h"

#include <cmath>

namespace Varnel {

plat::BigInteger NumericalValueUtility::WorkshopAttrCost(int level) {
    if (level <= 1) return plat::BigInteger(100);
    const auto n = static_cast<unsigned>(level);
    // Multiplying by 84 before dividing keeps the fraction until the end: level 2 gives 115, then
    // 115 + 126 - 50 = 191.
    plat::BigInteger grown = plat::BigInteger::Pow(plat::BigInteger(11726), n) * plat::BigInteger(84) /
                             plat::BigInteger::Pow(plat::BigInteger(10000), n);
    return grown + plat::BigInteger(63) * plat::BigInteger(level) - plat::BigInteger(50);
}

float NumericalValueUtility::UnitDefenseCompute(float value, int currentChapter) {
    // The engine's float power: computed in double, rounded to float.
    auto power = [](float base, int exponent) {
        return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
    };
    // Chapter 8 gives about 54.3 times the value, chapter 9 about 64.8; growth per chapter is
    // slower from there.
    if (currentChapter <= 8) return (1.1f * value) * power(1.628f, currentChapter);
    return (9.7f * value) * power(1.235f, currentChapter);
}

}  // namespace Varnel
