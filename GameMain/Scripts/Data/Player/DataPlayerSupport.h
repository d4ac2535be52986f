/*
 * Stateless helpers for profile code: they look up data modules, pick the source or sink code for
 * a change, narrow numbers to int and turn design text into enum values. Text helpers report
 * failure through their return value, and the numeric ones clamp to the int range, so callers need
 * no exception handling for bad input.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "platform/core/Log.h"

// Small rules shared by the sources of DataPlayer (one file per area of the profile).
namespace Varnel::Data::PlayerSupport {

inline constexpr int kSource = 1;
inline constexpr int kSink = 2;

// A data module the profile reads its design rows from; a missing one is logged and read as empty.
template <class T>
T* Module() {
    T* module = DataBase::GetModule<T>();
    if (!module) plat::Console::LogError("The profile found no data module {}", typeid(T).name());
    return module;
}

inline GameAnalyticsManager* Analytics() {
    return GameAnalyticsManager::Instance();
}

// Zero counts as a sink, since only a strictly positive change is a source.
inline int Flow(long long change) {
    return change > 0 ? kSource : kSink;
}

// A float count truncated toward zero, saturating instead of overflowing.
inline int Trunc(float n) {
    // NaN fails both comparisons below, and casting it to int would be undefined, so it is settled
    // first.
    if (std::isnan(n)) return 0;
    // As a float this bound is 2147483648, the first value past INT_MAX; anything smaller fits the
    // cast.
    if (n >= 2147483647.0f) return INT_MAX;
    if (n <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(n);
}

inline int SaturatedAdd(int a, int b) {
    // The sum is formed in 64 bits because int overflow would be undefined; INT_MAX + 1 comes back
    // as INT_MAX.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

inline bool ParseInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" returns false although value already holds 12, so
    // read value only after true.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

inline std::optional<BluePrintType> BluePrintFromPart(const std::string& part) {
    static const std::pair<const char*, BluePrintType> names[] = {
        {"None", BluePrintType::None},     {"Weapon", BluePrintType::Weapon}, {"Ring", BluePrintType::Ring},
        {"Gloves", BluePrintType::Gloves}, {"Helmet", BluePrintType::Helmet}, {"Armor", BluePrintType::Armor},
        {"Shoes", BluePrintType::Shoes}};
    for (auto& [name, type] : names) {
        if (part == name) return type;
    }
    return std::nullopt;
}

inline std::optional<EnumEffectType> EffectOfUpgradeAttr(const std::string& attr) {
    if (attr == "ATK") return EnumEffectType::Attack;
    if (attr == "HP") return EnumEffectType::MaxHealth;
    if (attr == "DEF") return EnumEffectType::Defense;
    return std::nullopt;
}

inline bool IsAllHeroAttr(AllHeroAttrType type) {
    int v = static_cast<int>(type);
    return v >= 0 && v <= 2;
}

}  // namespace Varnel::Data::PlayerSupport
