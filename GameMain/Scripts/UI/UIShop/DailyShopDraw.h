#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Varnel {

// The daily shop's draw: per slot one offer by weight, none twice, and within the offer one amount entry by
// weight. Kept apart from the section so that the rolls can be checked over many seeds.
class DailyShopDraw {
public:
    struct Offer {
        int id = 0;
        std::vector<int> slots;
        std::vector<std::pair<int, int>> amountWeight;  // (amount, weight) in table order
    };
    struct Pick {
        int id = 0;
        int amountIndex = 0;
    };
    // Answers a whole number drawn uniformly in [0, total).
    using Roll = std::function<int(int total)>;

    static constexpr int DailyShopEachRefreshItemCount = 6;

    // Offers in table order; slots 1..count are filled in turn.
    static std::vector<Pick> SelectRandomDailyShopItems(const std::vector<Offer>& offers, int count,
                                                        const Roll& roll);
    // The chosen offer of one slot's candidates and its amount index; id -1 when every weight is 0.
    static Pick SelectRandomItemFromSlot(const std::vector<const Offer*>& candidates, const Roll& roll);
    static int TotalWeight(const Offer& offer);
    // The first entry at which the running total of weights exceeds `selectedWeight`; the last otherwise.
    static int GetWeightIndex(const Offer& offer, int selectedWeight);
};

}  // namespace Varnel
