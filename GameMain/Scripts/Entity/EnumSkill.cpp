/*
 * Converts EnumSkill values to names and back by scanning one table generated from the header's
 * member list.
 */
#include "GameMain/Scripts/Entity/EnumSkill.h"

#include "GameMain/Scripts/Entity/EnumNames.h"

namespace Varnel::Data {

namespace {

// Built from the same list as the enumeration, so a new skill needs no edit here.
constexpr EnumNameEntry<EnumSkill> kMembers[] = {
#define VARNEL_ENUM_ENTRY(member, value) {EnumSkill::member, #member},
    VARNEL_ENUM_SKILL_MEMBERS(VARNEL_ENUM_ENTRY)
#undef VARNEL_ENUM_ENTRY
};

}  // namespace

std::string EnumName(EnumSkill value) {
    return EnumNameOf(kMembers, value);
}

bool TryParse(std::string_view text, EnumSkill& value) {
    return TryParseEnumName(kMembers, text, value);
}

}  // namespace Varnel::Data
