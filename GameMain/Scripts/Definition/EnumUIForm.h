#pragma once

#include "GameMain/Scripts/Definition/IdName.h"

namespace Varnel {

// Screen ids: the key of a row in the UI form table. Passed as plain integers where a table key is needed.
enum class EnumUIForm : int {
    None = 0,
#define VARNEL_ID(name, value) name = value,
#include "GameMain/Scripts/Definition/EnumUIForm.def"
#undef VARNEL_ID
};

// Every id of the list with its member name, in list order (None left out).
inline constexpr IdName<EnumUIForm> kEnumUIFormNames[] = {
#define VARNEL_ID(name, value) {EnumUIForm::name, #name},
#include "GameMain/Scripts/Definition/EnumUIForm.def"
#undef VARNEL_ID
};

}  // namespace Varnel
