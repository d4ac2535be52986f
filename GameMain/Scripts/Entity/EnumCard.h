/*
 * Defines the card ids as one macro list and expands it into the enumeration here and into a name
 * table in the source file. Each X(name, id) entry supplies both the enumerator and the text that
 * TryParse accepts, so renaming an entry also changes which text parses. The list macro stays
 * defined after this header because the source file expands it again. Each entry but the last ends
 * in a backslash, so an entry added at the end needs one on the line before it.
 */
#pragma once

#include <string>
#include <string_view>

namespace Varnel::Data {

// A card effect: the Name of a "Card" row. Cards the unit has no handler for keep their ids so that
// their names still parse.
// Declared once here; the enumeration, its names and its parser are made from this list.
#define VARNEL_ENUM_CARD_MEMBERS(X) \
    X(None, 0)                      \
    X(ATTACK_15, 1001)              \
    X(ATTACK_30, 1002)              \
    X(ATTACK_25, 1003)              \
    X(ATTACK_50, 1004)              \
    X(ATTACK_100_1, 1005)           \
    X(ATTACK_100_2, 1006)           \
    X(CRITCHANCE_10, 1007)          \
    X(CRITCHANCE_20, 1008)          \
    X(CRITCHANCE_50, 1009)          \
    X(CRITDAMAGE_100, 1010)         \
    X(CRITDAMAGE_150, 1011)         \
    X(LIFESTEAL_10_1, 1012)         \
    X(LIFESTEAL_10_2, 1013)         \
    X(LIFESTEAL_20, 1014)           \
    X(LIFESTEAL_5, 1015)            \
    X(DEFENSE_1, 1016)              \
    X(DEFENSE_3, 1017)              \
    X(DEFENSE_2, 1018)              \
    X(DEFENSE_6, 1019)              \
    X(DAMAGEREDUCTION, 1020)        \
    X(HEAL_30, 1021)                \
    X(HEAL_70, 1022)                \
    X(HEAL_100, 1023)               \
    X(MAXHEALTH_25, 1024)           \
    X(MAXHEALTH_50, 1025)           \
    X(MAXHEALTH_100, 1026)          \
    X(BALLSONHIT, 2001)             \
    X(BONUSMULTIPLER, 2002)         \
    X(MOREBALLS, 2003)              \
    X(STARTINGBALLS, 2004)          \
    X(UPGRAGEMULTIPLER, 2005)       \
    X(EVASION, 3001)                \
    X(BOOSTATKNEXTROUND, 3002)      \
    X(RICOCHET, 3003)               \
    X(MULTIATTAGKCHANCE, 3004)      \
    X(RAGE, 3005)                   \
    X(FURY, 3006)                   \
    X(BONUSPROJECTILE_1, 3007)      \
    X(BONUSPROJECTILE_2, 3008)      \
    X(BONUSPROJECTILE_3, 3009)      \
    X(MOVESPEED, 3010)              \
    X(OVERDRIVE, 4001)              \
    X(HEADSHOT, 4002)               \
    X(MAGAZINESIZE, 4003)           \
    X(RELOAD_1, 4004)               \
    X(RELOAD_2, 4005)               \
    X(RAGELIFESTAEL, 4006)          \
    X(RAGEATTACK, 4007)             \
    X(EXTRALIFE, 4008)              \
    X(RAGEPOWER_100, 4009)          \
    X(RAGEPOWER_300, 4010)          \
    X(RAGINGAXE, 4011)              \
    X(EXTRABEAR, 4012)              \
    X(BEARBLEED_100, 4013)          \
    X(BEARBLEED_200, 4014)          \
    X(BEARHEALTH, 4015)             \
    X(BURNDAMAGE_75, 4016)          \
    X(BURNDAMAGE_150, 4017)         \
    X(SPLASHRADIUS, 4018)           \
    X(SPINATTACK, 4019)             \
    X(SWORDSIZE, 4020)              \
    X(SHADOWSPAWNTURNS_2, 4021)     \
    X(SHADOWSPAWNTURNS_3, 4022)     \
    X(FLAMEAMOUNT, 4023)            \
    X(FLAMEBOOMERAGE, 4024)         \
    X(BURNSTACKS, 4025)             \
    X(BURNDAMAGE_100, 4026)         \
    X(BURNDAMAGE_200, 4027)         \
    X(WISPAMOUNT_1, 4028)           \
    X(WISPAMOUNT_3, 4029)           \
    X(EXTRATARGET, 4030)            \
    X(ATTACKBONUSPERWISP, 4031)     \
    X(SKELETONDAMAGE, 4032)         \
    X(SKELETONHEALTH, 4033)         \
    X(SUMMONSKELETONWARRIORS, 4034) \
    X(MERGEINTOBIGSKELETON, 4035)   \
    X(SKELETONREVIVE, 4036)         \
    X(UPGRADESKELETONGRADE, 4037)   \
    X(ATTACK_200, 5001)             \
    X(SummonBarrel, 5002)           \
    X(LIFESTEAL, 5003)              \
    X(BEAREXTRALIFE, 5004)          \
    X(UltimateRICOCHET, 5005)       \
    X(LIFEDRAIN, 5006)              \
    X(CLONESCANATTACK, 5007)        \
    X(MULTIATTACKCHANCE, 5008)      \
    X(ATTACKINGWISP, 5009)          \
    X(SKELETONLIFESTEAL, 5010)

// The ids are explicit and have gaps, for example from 1026 to 2001, so an int cast to this type
// need not be a member: 1500 has no entry and EnumName returns "1500" for it. Matching is by exact
// spelling, which keeps MULTIATTAGKCHANCE (3004) and MULTIATTACKCHANCE (5008) apart as two
// members; "heal_30" does not parse, while "HEAL_30" gives 1021.
enum class EnumCard : int {
// Turns X(HEAL_30, 1021) into "HEAL_30 = 1021,". The helper is undefined straight after use, which
// leaves its name free for the other enumeration headers that define it too.
#define VARNEL_ENUM_MEMBER(member, value) member = value,
    VARNEL_ENUM_CARD_MEMBERS(VARNEL_ENUM_MEMBER)
#undef VARNEL_ENUM_MEMBER
};

// The member's name, or the number for a value outside the enumeration.
std::string EnumName(EnumCard value);
// Exact-case match of a member name; false (value untouched) otherwise.
bool TryParse(std::string_view text, EnumCard& value);

}  // namespace Varnel::Data
