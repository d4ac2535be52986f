#pragma once

#include <string>

#include "GameMain/Scripts/Definition/WordIDs.h"

namespace plat {
class Text;
}

namespace Varnel {

// Sets a screen text and gives it the font of the current language; a missing text does nothing.
class UIText {
public:
    static void SetWord(plat::Text* text, WordIDs word);
    static void Set(plat::Text* text, std::string value);
    static std::string Word(WordIDs word);
};

}  // namespace Varnel
