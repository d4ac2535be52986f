/*
 * Fills the daily shop's slots one after another by weighted choice. For each slot, the offers
 * that list it and were not picked before go to SelectRandomItemFromSlot, which rolls once over
 * their summed weights. What remains of that roll inside the chosen offer selects its amount
 * through GetWeightIndex.
 */
#include "GameMain/Scripts/UI/UIShop/DailyShopDraw.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Varnel {

std::vector<DailyShopDraw::Pick> DailyShopDraw::SelectRandomDailyShopItems(const std::vector<Offer>& offers,
                                                                           int count, const Roll& roll) {
    std::vector<Pick> result;
    for (int slot = 1; slot <= count; ++slot) {
        std::vector<const Offer*> candidates;
        for (const Offer& offer : offers) {
            if (std::find(offer.slots.begin(), offer.slots.end(), slot) == offer.slots.end()) continue;
            const bool taken =
                std::any_of(result.begin(), result.end(), [&](const Pick& p) { return p.id == offer.id; });
            if (!taken) candidates.push_back(&offer);
        }
        // A slot without candidates adds nothing, so a pick's position in the result need not
        // match its slot number.
        if (candidates.empty()) continue;
        Pick pick = SelectRandomItemFromSlot(candidates, roll);
        plat::Log::Info("selectedItemId: {}", pick.id);
        if (pick.id != -1) result.push_back(pick);
    }
    return result;
}

DailyShopDraw::Pick DailyShopDraw::SelectRandomItemFromSlot(const std::vector<const Offer*>& candidates,
                                                            const Roll& roll) {
    int total = 0;
    for (const Offer* offer : candidates) total += TotalWeight(*offer);
    // Returning before the roll keeps `roll` from being asked for a number below 0 or 1; the
    // caller drops the -1.
    if (total <= 0) return {-1, 0};
    int r = roll(total);
    for (const Offer* offer : candidates) {
        const int w = TotalWeight(*offer);
        if (r < w) {
            const int index = GetWeightIndex(*offer, r);
            plat::Log::Info("weightIndex: {}", index);
            return {offer->id, index};
        }
        // With offers weighing 30 and 50, a roll of 42 is not below 30, so 12 carries over to the
        // second offer; amounts weighted 10 and 40 there give index 1.
        r -= w;
    }
    return {-1, 0};
}

int DailyShopDraw::TotalWeight(const Offer& offer) {
    int sum = 0;
    // A negative weight in the table counts as none, so that it can not take chances from the others.
    for (const auto& [amount, weight] : offer.amountWeight) sum += std::max(0, weight);
    return sum;
}

int DailyShopDraw::GetWeightIndex(const Offer& offer, int selectedWeight) {
    int running = 0;
    for (size_t i = 0; i < offer.amountWeight.size(); ++i) {
        running += std::max(0, offer.amountWeight[i].second);
        if (running > selectedWeight) return static_cast<int>(i);
    }
    return static_cast<int>(offer.amountWeight.size()) - 1;
}

}  // namespace Varnel
