#pragma once

#include <string>

namespace Varnel {

// A card's description as the screens show it: the card's value fills the text's first placeholder; a
// text that speaks of defence ("DEF") is filled with that value turned into the chapter's defence, as a
// whole number.
class CardDescText {
public:
    static std::string Format(std::string format, float effectValue, int currentChapter);
};

}  // namespace Varnel
