#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/Player/ChestEquip.h"

namespace Varnel {

// The key chests' rolls: a quality by the chest's rates, one equipment drawn from every row alike, and on
// the epic chest a counter that raises every n-th equipment to the guaranteed quality.
class ChestRoll {
public:
    static constexpr int GuaranteeQuality = 4;  // EquipQuality Purple

    struct Source {
        std::function<float()> percent;       // a real in [0, 100], both ends included
        std::function<int(int count)> index;  // a whole number in [0, count)
    };
    struct Guarantee {
        bool applies = false;           // only the epic chest counts
        std::function<int()> decrease;  // drops the profile's counter by one and answers it
        std::function<void()> reset;    // sets the counter back to the chest's GuaranteeTimes
    };

    // Quality of the first entry at which r <= running sum of weights; the last entry's when none is.
    static int QualityFor(const std::vector<std::pair<int, int>>& rates, float r);
    static std::vector<ChestEquip> Roll(int equipCount, const std::vector<std::pair<int, int>>& rates,
                                        const std::vector<int>& equipIds, const Guarantee& guarantee,
                                        const Source& source);
};

}  // namespace Varnel
