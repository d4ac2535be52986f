#pragma once

#include "GameMain/Scripts/Definition/IdName.h"

namespace Varnel {

// Item ids: the key of a row in the item table (1019 is not used). Passed as plain integers where a table key
// is needed.
enum class EnumItem : int {
    None = 0,
#define VARNEL_ID(name, value) name = value,
#include "GameMain/Scripts/Definition/EnumItem.def"
#undef VARNEL_ID
};

// Every id of the list with its member name, in list order (None left out).
inline constexpr IdName<EnumItem> kEnumItemNames[] = {
#define VARNEL_ID(name, value) {EnumItem::name, #name},
#include "GameMain/Scripts/Definition/EnumItem.def"
#undef VARNEL_ID
};

}  // namespace Varnel
