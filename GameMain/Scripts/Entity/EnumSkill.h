/*
 * Defines the skill ids as one macro list, expanded here into the enumeration and in the source
 * file into the name table behind EnumName and TryParse. An entry's spelling is therefore both the
 * C++ identifier and the text that parses, including mixed-case ones such as Spell_Mastery. Adding
 * a skill takes one new entry with an unused name and id.
 */
#pragma once

#include <string>
#include <string_view>

namespace Varnel::Data {

// A hero skill: the Name of a "Skill" row, hero x 100 + 1 to 6.
// Declared once here; the enumeration, its names and its parser are made from this list.
#define VARNEL_ENUM_SKILL_MEMBERS(X)  \
    X(None, 0)                        \
    X(ARCHER_FIRST, 101)              \
    X(SPLIT_SHOT, 102)                \
    X(CRITICAL_DAMAGE, 103)           \
    X(CRITICAL_SENSE, 104)            \
    X(POWER_SHOT, 105)                \
    X(RAIN_OF_ARROWS, 106)            \
    X(ARMOR_PIERCE, 201)              \
    X(DIAGONAL_SHOT, 202)             \
    X(DOUBLE_SHOT, 203)               \
    X(BULLET_STORM, 204)              \
    X(DYNAMITE, 205)                  \
    X(RIFLE_SHOT, 206)                \
    X(ADDITIONAL_ATTACK, 301)         \
    X(RETURN_DAMAGE, 302)             \
    X(MELEE_MAULER, 303)              \
    X(DANCE_OF_AXE, 304)              \
    X(RAGE_DECREASED_COOLDOWN, 305)   \
    X(TOUGH, 306)                     \
    X(EXTRA_BEAR, 401)                \
    X(ATTACK_BOOST, 402)              \
    X(BLOCK, 403)                     \
    X(REXX_BEAR_CRITICAL_DCACNE, 404) \
    X(CALL_OF_BEAST, 405)             \
    X(REXX_WILD_ROAR, 406)            \
    X(MULTICAST, 501)                 \
    X(Spell_Mastery, 502)             \
    X(VOLATILE_FIRE_SHIELD, 503)      \
    X(FIRE_BLADE, 504)                \
    X(FIRE_SHIED, 505)                \
    X(FIRE_WAVE, 506)                 \
    X(MULTIPLERS_BOOST, 601)          \
    X(VAMPIRE_REGENERATION, 602)      \
    X(MASSIVE_STUN, 603)              \
    X(HUNGER, 604)                    \
    X(STEAL_LIFE, 605)                \
    X(SPINNING_SWORD, 606)            \
    X(SURVIVAL_INSTINCT, 701)         \
    X(SPLIT_SHOT_2, 702)              \
    X(BALLS_BAG, 703)                 \
    X(BACKSTAB, 704)                  \
    X(CRITICAL_MASTERY, 705)          \
    X(FAN_OF_KNIFE, 706)              \
    X(SOUL_BASH, 801)                 \
    X(CROWD_CRUSHER, 802)             \
    X(FIND_ENEMY_WEAKNESS, 803)       \
    X(FIRE_BORN, 804)                 \
    X(HELLFIRE, 805)                  \
    X(PILLAR_OF_FIRE, 806)            \
    X(EXTRA_BALLS, 901)               \
    X(HEALING_TIDE, 902)              \
    X(WISP_HEAL, 903)                 \
    X(DODGE, 904)                     \
    X(MISTY_STEP, 905)                \
    X(SPIRIT_BOMB, 906)               \
    X(EXTRA_TARGET, 1001)             \
    X(SKELETON_HEALTH, 1002)          \
    X(SKELETON_Attack, 1003)          \
    X(CURSE, 1004)                    \
    X(RAIN_OF_DESTRUCTION, 1005)      \
    X(SOUL_DRAIN, 1006)

// An id splits back into its parts by division: 1003 / 100 = 10 is the hero and 1003 % 100 = 3 the
// skill; None (0) stands outside this scheme. The numbers overlap with EnumCard, where 1003 is
// ATTACK_25 and here SKELETON_Attack, so a bare int does not tell which enumeration it belongs to.
enum class EnumSkill : int {
// Gives each member its listed number, so reordering the list does not change any id.
#define VARNEL_ENUM_MEMBER(member, value) member = value,
    // Names must be unique within the enumeration, so SPLIT_SHOT (102) and SPLIT_SHOT_2 (702)
    // differ by a suffix.
    VARNEL_ENUM_SKILL_MEMBERS(VARNEL_ENUM_MEMBER)
#undef VARNEL_ENUM_MEMBER
};

// The member's name, or the number for a value outside the enumeration.
std::string EnumName(EnumSkill value);
// Exact-case match of a member name; false (value untouched) otherwise.
bool TryParse(std::string_view text, EnumSkill& value);

}  // namespace Varnel::Data
