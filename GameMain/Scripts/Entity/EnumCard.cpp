/*
 * Converts EnumCard values to names and back by scanning one table generated from the header's
 * member list.
 */
#include "GameMain/Scripts/Entity/EnumCard.h"

#include "GameMain/Scripts/Entity/EnumNames.h"

namespace Varnel::Data {

namespace {

// #member turns each entry into its text, such as {EnumCard::HEAL_30, "HEAL_30"}.
constexpr EnumNameEntry<EnumCard> kMembers[] = {
#define VARNEL_ENUM_ENTRY(member, value) {EnumCard::member, #member},
    VARNEL_ENUM_CARD_MEMBERS(VARNEL_ENUM_ENTRY)
#undef VARNEL_ENUM_ENTRY
};

}  // namespace

std::string EnumName(EnumCard value) {
    return EnumNameOf(kMembers, value);
}

bool TryParse(std::string_view text, EnumCard& value) {
    return TryParseEnumName(kMembers, text, value);
}

}  // namespace Varnel::Data
