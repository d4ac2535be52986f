#pragma once

#include "platform/core/BigInteger.h"

namespace Varnel {

// Balance formulas.
class NumericalValueUtility {
public:
    // The price of a workshop attribute level: 100 up to level 1, then
    // floor(11726^level * 84 / 10000^level) + 63 * level - 50.
    static plat::BigInteger WorkshopAttrCost(int level);
    // The defence a card's defence figure gives in a chapter, in single precision.
    static float UnitDefenseCompute(float value, int currentChapter);
};

}  // namespace Varnel
