/*
 * Fills one number into a card's text: the raw value, or the computed defence when the text
 * contains "DEF".
 */
#include "GameMain/Scripts/UI/CardDescText.h"

#include <cstdint>

#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "platform/core/DotNetFormat.h"

namespace Varnel {

std::string CardDescText::Format(std::string format, float effectValue, int currentChapter) {
    if (format.find("DEF") == std::string::npos) return plat::NetFormat(format, effectValue);
    // "{DEF}" becomes "{0}", the placeholder of the defence.
    for (std::size_t at = format.find("DEF"); at != std::string::npos; at = format.find("DEF", at + 1))
        format.replace(at, 3, "0");
    const float defence = NumericalValueUtility::UnitDefenseCompute(effectValue, currentChapter);
    // A half goes to the even neighbour: 12.5 shows 12 and 13.5 shows 14. The integer type keeps
    // decimals out of the text.
    return plat::NetFormat(
        format, static_cast<std::int64_t>(plat::DotNetFormat::RoundHalfToEven(static_cast<double>(defence))));
}

}  // namespace Varnel
