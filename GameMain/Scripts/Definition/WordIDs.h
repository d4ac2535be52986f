#pragma once

#include <string_view>

#include "GameMain/Scripts/Definition/IdName.h"

namespace Varnel {

// The text ids of the text catalogue (the texts themselves are content, per language). Data cells that
// hold a text hold the member name of its id. Values 539-541, 562-564 and 571-576 name no text.
enum class WordIDs : int {
#define VARNEL_ID(name, value) name = value,
#include "GameMain/Scripts/Definition/WordIDs.def"
#undef VARNEL_ID
};

// Every id of the list with its member name, in list order.
inline constexpr IdName<WordIDs> kWordIDsNames[] = {
#define VARNEL_ID(name, value) {WordIDs::name, #name},
#include "GameMain/Scripts/Definition/WordIDs.def"
#undef VARNEL_ID
};

// The member's name ("Card_Desc_3006"), or null for a value that names no member.
const char* WordIDsName(WordIDs id);
// The member of that exact name; false when no member has it.
bool TryParseWordIDs(std::string_view name, WordIDs& id);

}  // namespace Varnel
