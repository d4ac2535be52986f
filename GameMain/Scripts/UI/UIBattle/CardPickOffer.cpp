/*
 * Builds one card offer from the card table and the balls held. CardAppearRule picks between a
 * roll and a plain draw, and SelectRandomCards narrows the table to candidates, splits them by
 * affordability and fills selectedCards through the weighted draw. AssignCardSkillIds then maps
 * that list to slots, so it has to run after a draw. Randomness comes solely from the uniform
 * source passed in, and the order in which values are taken from it decides the result.
 */
#include "GameMain/Scripts/UI/UIBattle/CardPickOffer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Varnel {

namespace {

// Draws up to `count` cards from `pool` by weight without replacement, appending them to `out`.
void DrawByWeight(CardPickOffer::CardCosts pool, std::size_t count, const std::function<int(int)>& weightOf,
                  const CardPickOffer::Uniform& uniform, CardPickOffer::CardCosts& out) {
    // Running weight of the cards still in the pool. With weights 1 and 3 and a uniform value of
    // 0.5, x is 2: the first sum, 1, falls short and the second, 4, reaches it, so the second card
    // is drawn.
    float total = 0;
    for (const auto& [id, cost] : pool) total += static_cast<float>(weightOf(id));
    // The limit counts what `out` already holds, so a second call that tops up the same list
    // passes the full target, not the remainder.
    while (out.size() < count && !pool.empty()) {
        const float x = total * uniform();
        float sum = 0;
        // Stays at the first card if float rounding leaves the final sum just below x.
        std::size_t pick = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            sum += static_cast<float>(weightOf(pool[i].first));
            if (sum >= x) {
                pick = i;
                break;
            }
        }
        out.push_back(pool[pick]);
        // Must happen before the erase, while the index still names the drawn card; otherwise
        // later draws would scale x by a weight that has left the pool.
        total -= static_cast<float>(weightOf(pool[pick].first));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace

CardPickOffer::CardCosts CardPickOffer::GetAllRelatedCardsCost(const std::vector<CardPickCard>& table,
                                                               const std::vector<int>& currentUnitCardIds) {
    CardCosts result;
    for (const CardPickCard& card : table) {
        if (std::find(currentUnitCardIds.begin(), currentUnitCardIds.end(), card.id) ==
            currentUnitCardIds.end())
            continue;
        const bool neverLevels = card.level == 0 && card.maxLevel == 0;
        // A card at its maximum level has nothing left to offer.
        if (card.level >= card.maxLevel && !neverLevels) continue;
        result.emplace_back(card.id, card.cost);
    }
    return result;
}

CardPickOffer::CardCosts CardPickOffer::SelectCheapCardsByWeight(const CardCosts& cheapCards, int count,
                                                                 float balls,
                                                                 const std::function<int(int)>& weightOf,
                                                                 const Uniform& uniform) {
    CardCosts result;
    if (count <= 0 || cheapCards.empty()) return result;
    CardCosts sorted = cheapCards;
    // Stable, so cards equally far from the balls keep their table order and the same uniform
    // values give the same draw.
    std::stable_sort(sorted.begin(), sorted.end(), [balls](const auto& a, const auto& b) {
        return std::fabs(balls - a.second) < std::fabs(balls - b.second);
    });
    // The nearest distance defines the first group. With 100 balls and costs 90, 60 and 90 the
    // distances are 10, 40 and 10, so both 90s form the group and the 60 waits for the second
    // draw.
    const float g0 = std::fabs(balls - sorted.front().second);
    std::size_t groupSize = 0;
    while (groupSize < sorted.size() &&
           std::fabs(std::fabs(balls - sorted[groupSize].second) - g0) < GroupTolerance)
        ++groupSize;
    const auto wanted = static_cast<std::size_t>(count);
    DrawByWeight(CardCosts(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(groupSize)),
                 std::min(wanted, groupSize), weightOf, uniform, result);
    if (result.size() < wanted && groupSize < sorted.size())
        DrawByWeight(CardCosts(sorted.begin() + static_cast<std::ptrdiff_t>(groupSize), sorted.end()), wanted,
                     weightOf, uniform, result);
    return result;
}

bool CardPickOffer::SelectRandomCards(bool isRoll, const std::vector<CardPickCard>& table, float balls,
                                      const Uniform& uniform) {
    selectedCards.clear();
    plat::Console::Log("currentBallsNum: {}", balls);
    const CardCosts candidates = GetAllRelatedCardsCost(table, currentUnitCardIds);
    int needed = SlotCount;
    std::vector<int> result;
    if (isRoll) {
        // A roll sets one card the player cannot pay for at the front of the result; with none
        // available it becomes a plain draw of three.
        std::vector<int> unaffordable;
        for (const auto& [id, cost] : candidates)
            if (cost > balls) unaffordable.push_back(id);
        if (!unaffordable.empty()) {
            auto index = static_cast<std::size_t>(uniform() * static_cast<float>(unaffordable.size()));
            // Guards the upper end: the float product could round up to the size itself.
            index = std::min(index, unaffordable.size() - 1);
            result.push_back(unaffordable[index]);
            needed = SlotCount - 1;
            isShowTheLastCardAdBtn = true;
        } else {
            isShowTheLastCardAdBtn = false;
        }
    }
    CardCosts affordable;
    for (const auto& entry : candidates)
        if (entry.second <= balls) affordable.push_back(entry);
    // The unaffordable card is dropped too on this path, since selectedCards was cleared at the
    // start and is filled only on success.
    if (static_cast<int>(affordable.size()) < needed) {
        plat::Console::LogError("没有足够的便宜卡片满足条件");
        isShowTheLastCardAdBtn = false;
        return false;
    }
    auto weightOf = [&table](int id) {
        for (const CardPickCard& card : table)
            if (card.id == id) return card.weight;
        return 0;
    };
    for (const auto& [id, cost] : SelectCheapCardsByWeight(affordable, needed, balls, weightOf, uniform))
        result.push_back(id);
    selectedCards = std::move(result);
    return true;
}

bool CardPickOffer::CardAppearRule(const std::vector<CardPickCard>& table, float balls,
                                   const Uniform& uniform) {
    const float r1 = uniform();
    // A chance of 0 never rolls and a chance of 1 always does, because the uniform value stays
    // below 1.
    if (r1 < refreshBuffK1) {
        isShowGetAllBallButton = false;
        return SelectRandomCards(true, table, balls, uniform);
    }
    const bool drawn = SelectRandomCards(false, table, balls, uniform);
    // Taken even when the draw failed, so a plain draw uses up this value either way.
    const float r2 = uniform();
    isShowTheLastCardAdBtn = false;
    isShowGetAllBallButton = drawn && r2 < refreshBuffK2;
    return drawn;
}

void CardPickOffer::AssignCardSkillIds() {
    cardSkillIds.clear();
    const int k = static_cast<int>(selectedCards.size());
    for (int i = 0; i < k && i < SlotCount; ++i) {
        plat::Console::Log("selectedCards: {}", selectedCards[static_cast<std::size_t>(i)]);
        // Cards 7, 8, 9 land in slots 2, 1, 0. After a roll the unaffordable card is first in the
        // list and so ends up in the last slot.
        cardSkillIds[i] = selectedCards[static_cast<std::size_t>(k - 1 - i)];
    }
}

}  // namespace Varnel
