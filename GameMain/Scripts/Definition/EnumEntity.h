#pragma once

#include "GameMain/Scripts/Definition/IdName.h"

namespace Varnel {

// Entity ids: the key of a row in the entity table. Passed as plain integers where a table key is needed.
enum class EnumEntity : int {
    None = 0,
#define VARNEL_ID(name, value) name = value,
#include "GameMain/Scripts/Definition/EnumEntity.def"
#undef VARNEL_ID
};

// Every id of the list with its member name, in list order (None left out).
inline constexpr IdName<EnumEntity> kEnumEntityNames[] = {
#define VARNEL_ID(name, value) {EnumEntity::name, #name},
#include "GameMain/Scripts/Definition/EnumEntity.def"
#undef VARNEL_ID
};

}  // namespace Varnel
