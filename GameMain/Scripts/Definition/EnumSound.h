#pragma once

#include "GameMain/Scripts/Definition/IdName.h"

namespace Varnel {

// Sound ids: the key of a row in the sound table; values run without gaps from 2001. Passed as plain integers
// where a table key is needed.
enum class EnumSound : int {
    None = 0,
#define VARNEL_ID(name, value) name = value,
#include "GameMain/Scripts/Definition/EnumSound.def"
#undef VARNEL_ID
};

// Every id of the list with its member name, in list order (None left out).
inline constexpr IdName<EnumSound> kEnumSoundNames[] = {
#define VARNEL_ID(name, value) {EnumSound::name, #name},
#include "GameMain/Scripts/Definition/EnumSound.def"
#undef VARNEL_ID
};

}  // namespace Varnel
