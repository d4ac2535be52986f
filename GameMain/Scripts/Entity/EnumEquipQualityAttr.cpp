/*
 * Converts equipment attribute ids to names and back with a linear scan of a table generated from
 * the header's list.
 */
#include "GameMain/Scripts/Entity/EnumEquipQualityAttr.h"

#include "GameMain/Scripts/Entity/EnumNames.h"

namespace Varnel::Data {

namespace {

// The unnamed namespace keeps this kMembers separate from the same-named tables in other source
// files.
constexpr EnumNameEntry<EnumEquipQualityAttr> kMembers[] = {
#define VARNEL_ENUM_ENTRY(member, value) {EnumEquipQualityAttr::member, #member},
    VARNEL_ENUM_EQUIP_QUALITY_ATTR_MEMBERS(VARNEL_ENUM_ENTRY)
#undef VARNEL_ENUM_ENTRY
};

}  // namespace

std::string EnumName(EnumEquipQualityAttr value) {
    return EnumNameOf(kMembers, value);
}

bool TryParse(std::string_view text, EnumEquipQualityAttr& value) {
    return TryParseEnumName(kMembers, text, value);
}

}  // namespace Varnel::Data
