#pragma once

#include <cstdint>
#include <vector>

#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"

namespace Varnel {

namespace Data {
class DataPlayer;
}

// The shop cells' reward flight: icons fly to their counter and each arrival steps that counter from what it
// showed before the gain to what the profile holds now.
class ShopFlyRoutine {
public:
    struct Step {
        std::int64_t from = 0;
        std::int64_t to = 0;
        bool isLast = false;
    };
    // The counter steps of `flyItemCount` arrivals that together show a gain of `deltaItemCount` ending at
    // `now`; arrivals after the target repeat it.
    static std::vector<Step> Steps(int deltaItemCount, int flyItemCount, std::int64_t now);
    // The profile's counter of that kind; 0 for a kind without one.
    static std::int64_t CounterOf(const Data::DataPlayer& player, UIItemsFlyParam::ItemType itemType);
    static void PlayFlyItemAnim(int deltaItemCount, int flyItemCount, UIItemsFlyParam::ItemType itemType);
};

}  // namespace Varnel
