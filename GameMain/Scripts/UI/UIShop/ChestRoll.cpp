/*
 * Rolls the contents of a key chest from weighted quality rates and a list of equipment ids. For
 * each equipment, Roll draws a percentage that QualityFor turns into a quality, lets the guarantee
 * raise it, and then draws the id by index. Randomness and the guarantee counter come in as
 * callbacks, so nothing is kept here between calls.
 */
#include "GameMain/Scripts/UI/UIShop/ChestRoll.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Varnel {

int ChestRoll::QualityFor(const std::vector<std::pair<int, int>>& rates, float r) {
    if (rates.empty()) return 1;
    float sum = 0;
    for (const auto& [quality, weight] : rates) {
        sum += static_cast<float>(weight);
        // Weights 70, 25 and 5 give running sums 70, 95 and 100: a roll of 70 still takes the
        // first entry, 70.5 the second.
        if (r <= sum) return quality;
    }
    return rates.back().first;
}

std::vector<ChestEquip> ChestRoll::Roll(int equipCount, const std::vector<std::pair<int, int>>& rates,
                                        const std::vector<int>& equipIds, const Guarantee& guarantee,
                                        const Source& source) {
    plat::Log::Info("equipCount: {}", equipCount);
    std::vector<ChestEquip> result;
    if (equipIds.empty()) {
        plat::Log::Error("A key chest has no equipment to draw from; nothing is rolled.");
        return result;
    }
    const int count = static_cast<int>(equipIds.size());
    for (int n = 0; n < equipCount; ++n) {
        int quality = QualityFor(rates, source.percent());
        if (guarantee.applies) {
            const int left = guarantee.decrease();
            plat::Log::Info("shopChestGuaranteeTimes: {}", left);
            // The guarantee raises a lower roll; a better roll stays.
            if (left == 0) {
                quality = std::max(quality, GuaranteeQuality);
                guarantee.reset();
            }
        }
        // The clamp keeps an index outside the list from reading past either end.
        result.emplace_back(equipIds[std::clamp(source.index(count), 0, count - 1)], 1, quality);
    }
    return result;
}

}  // namespace Varnel
