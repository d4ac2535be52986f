#pragma once

#include <string>
#include <type_traits>

#include "platform/core/DotNetFormat.h"

namespace Varnel {

// The text forms shared by the unit and pet records.
class UnitRecordText {
public:
    // A value in the default number text: int as digits, float as float.ToString(), bool as .NET writes it.
    template <class T>
    static std::string ValueText(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float>) {
            return plat::DotNetFormat::General(value);
        } else {
            return std::to_string(value);
        }
    }

    template <class T>
    static void AppendLine(std::string& text, const char* name, T value) {
        text += name;
        text += ':';
        text += ValueText(value);
        text += '\n';
    }

    // The 32-line debugging text of a record, in the order both records print it.
    template <class Record>
    static std::string DebugText(const Record& r) {
        std::string text;
#define VARNEL_RECORD_TEXT_LINE(name) AppendLine(text, #name, r.name());
        VARNEL_RECORD_TEXT_LINE(UnitId)
        VARNEL_RECORD_TEXT_LINE(Attack)
        VARNEL_RECORD_TEXT_LINE(MaxHealth)
        VARNEL_RECORD_TEXT_LINE(MoveSpeed)
        VARNEL_RECORD_TEXT_LINE(AttackSpeed)
        VARNEL_RECORD_TEXT_LINE(AttackRange)
        VARNEL_RECORD_TEXT_LINE(ProjectileSpeed)
        VARNEL_RECORD_TEXT_LINE(AreaDamageRadius)
        VARNEL_RECORD_TEXT_LINE(CriticalChance)
        VARNEL_RECORD_TEXT_LINE(CriticalFactor)
        VARNEL_RECORD_TEXT_LINE(RicochetChance)
        VARNEL_RECORD_TEXT_LINE(RicochetCount)
        VARNEL_RECORD_TEXT_LINE(MultishotChance)
        VARNEL_RECORD_TEXT_LINE(MultishotCount)
        VARNEL_RECORD_TEXT_LINE(HealthRegen)
        VARNEL_RECORD_TEXT_LINE(DefensePercentage)
        VARNEL_RECORD_TEXT_LINE(BlockDamage)
        VARNEL_RECORD_TEXT_LINE(KnockbackChance)
        VARNEL_RECORD_TEXT_LINE(KnockbackForce)
        VARNEL_RECORD_TEXT_LINE(ReviveChance)
        VARNEL_RECORD_TEXT_LINE(SplashDamage)
        VARNEL_RECORD_TEXT_LINE(ShieldCD)
        VARNEL_RECORD_TEXT_LINE(ShieldRate)
        VARNEL_RECORD_TEXT_LINE(BombCDTime)
        VARNEL_RECORD_TEXT_LINE(BombArea)
        VARNEL_RECORD_TEXT_LINE(BombDamage)
        VARNEL_RECORD_TEXT_LINE(StunCD)
        VARNEL_RECORD_TEXT_LINE(StunDuration)
        VARNEL_RECORD_TEXT_LINE(PoisonCD)
        VARNEL_RECORD_TEXT_LINE(PoisonDamage)
        VARNEL_RECORD_TEXT_LINE(TeamHealCD)
        VARNEL_RECORD_TEXT_LINE(TeamHealPower)
#undef VARNEL_RECORD_TEXT_LINE
        return text;
    }

    // Every attribute of a record, one "name:value" line each, in declaration order.
    template <class Record>
    static std::string FullText(const Record& r) {
        std::string text;
        r.ForEachAttribute([&text](const char* name, auto value) { AppendLine(text, name, value); });
        return text;
    }
};

}  // namespace Varnel
