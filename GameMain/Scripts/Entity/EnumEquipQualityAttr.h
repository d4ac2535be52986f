#pragma once

#include <string>
#include <string_view>

namespace Varnel::Data {

// Quality and suit attribute ids of equipment; the keys of a unit's equipment table. The cells may
// hold ids beyond these, cast unchecked.
// Declared once here; the enumeration, its names and its parser are made from this list.
#define VARNEL_ENUM_EQUIP_QUALITY_ATTR_MEMBERS(X) \
    X(None, 0)                                    \
    X(Atk, 1)                                     \
    X(Def, 2)                                     \
    X(Hp, 3)                                      \
    X(CritChance, 4)                              \
    X(CritDamage, 5)                              \
    X(EvasionChance, 6)                           \
    X(ArmorPenetration, 7)                        \
    X(LifeSteal, 8)                               \
    X(ReturnDamage, 9)                            \
    X(ExtraBullet, 101)                           \
    X(InstantKillChance, 102)                     \
    X(AtkForBoss, 103)                            \
    X(BlockFirstAttack, 201)                      \
    X(HealWaveEnd, 202)                           \
    X(Attack_1, 203)                              \
    X(CritChance_1, 204)                          \
    X(DamageReduction, 301)                       \
    X(CritChance_2, 302)                          \
    X(Attack_2, 303)                              \
    X(Attack_3, 304)                              \
    X(Heal_1, 401)                                \
    X(Attack_4, 402)                              \
    X(Heal_2, 403)                                \
    X(Hp_1, 404)                                  \
    X(CoinDrop, 501)                              \
    X(BlurPrintDrop, 502)                         \
    X(RareKeyDrop, 503)                           \
    X(EpicKeyDrop, 504)                           \
    X(SkillSelectStart, 601)                      \
    X(SkillsDiscount, 602)                        \
    X(ExtraSkillSelectChance, 603)                \
    X(FreeSkill, 604)                             \
    X(ExtraBall_1, 701)                           \
    X(ExtraBall_2, 702)                           \
    X(BallsInCup, 703)                            \
    X(BallDropChance, 704)                        \
    X(ReviveHp, 801)

enum class EnumEquipQualityAttr : int {
#define VARNEL_ENUM_MEMBER(member, value) member = value,
    VARNEL_ENUM_EQUIP_QUALITY_ATTR_MEMBERS(VARNEL_ENUM_MEMBER)
#undef VARNEL_ENUM_MEMBER
};

// The member's name, or the number for a value outside the enumeration.
std::string EnumName(EnumEquipQualityAttr value);
// Exact-case match of a member name; false (value untouched) otherwise.
bool TryParse(std::string_view text, EnumEquipQualityAttr& value);

}  // namespace Varnel::Data
