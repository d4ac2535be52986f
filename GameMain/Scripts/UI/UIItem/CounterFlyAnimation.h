#pragma once

#include <memory>

#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/Utility/BIorF.h"

namespace Varnel {

// A coin or gem counter running up to the current count while icons fly into it: a first step
// (IsFirst) before the flying icons open, then one step per arriving icon by the amount divided by the
// icon count rounded up, the last (IsLast) at the target. The amount is already in the profile.
class CounterFlyAnimation {
public:
    static void Play(UIItemsFlyParam::ItemType type, std::int64_t amount, int iconCount);

    // The counter values after each arrival, from target - amount up to target (tests, and the steps
    // Play fires).
    static std::vector<BIorF> Steps(const BIorF& target, std::int64_t amount, int iconCount);
};

}  // namespace Varnel
