#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Varnel {

// One card of the card table as the pick sees it at the moment of a draw.
struct CardPickCard {
    int id = 0;
    float cost = 0;  // undiscounted cost of the next level
    int level = 0;
    int maxLevel = 0;
    int weight = 0;
};

// What the card-pick screen offers and at what price: the hero's candidate cards, the composition of an
// offer (three affordable cards, or one unaffordable card behind an ad button beside two affordable
// ones), the near-price weighted draw, the slot order and the re-roll price. No engine or profile here:
// the screen hands in the card table and the balls held, so every rule can be checked on its own.
class CardPickOffer {
public:
    // Uniform values in [0, 1); the screen uses the global random source, tests a fixed sequence.
    using Uniform = std::function<float()>;
    using CardCosts = std::vector<std::pair<int, float>>;  // card id -> cost, in an order that matters

    static constexpr float RefreshBaseCost = 50.0f;
    static constexpr float GroupTolerance = 0.001f;
    static constexpr int SlotCount = 3;

    // The hero's own cards that can still be raised, in card-table order. A card with level 0 and
    // maximum 0 never levels and stays a candidate.
    static CardCosts GetAllRelatedCardsCost(const std::vector<CardPickCard>& table,
                                            const std::vector<int>& currentUnitCardIds);
    // The shown and charged price: the discount waives a share; it never changes affordability.
    static float Price(float cost, float discount) { return discount > 0 ? cost * (1 - discount) : cost; }
    // Cards drawn from `cheapCards` (each cost <= balls): the closest group to the balls first, by weight
    // without replacement, then the rest by weight. `weightOf` answers a card's draw weight.
    static CardCosts SelectCheapCardsByWeight(const CardCosts& cheapCards, int count, float balls,
                                              const std::function<int(int)>& weightOf,
                                              const Uniform& uniform);
    // The paid re-roll price after `refreshTimes` paid re-rolls of this opening; 0 while free ones remain.
    static float RefreshCost(float freeRefreshCount, int refreshTimes) {
        return freeRefreshCount > 0 ? 0.0f : (static_cast<float>(refreshTimes) + 1.0f) * RefreshBaseCost;
    }
    // The paid price only (it ignores free re-rolls).
    static float GetRefreshCost(int refreshTimes) {
        return (static_cast<float>(refreshTimes) + 1.0f) * RefreshBaseCost;
    }

    // Composes an offer from the card table and the balls held; false when no offer can be drawn (too
    // few affordable cards), logged. Fills selectedCards and the two button flags.
    bool CardAppearRule(const std::vector<CardPickCard>& table, float balls, const Uniform& uniform);
    // Roll or plain draw; false when too few affordable candidates (selectedCards is then empty).
    bool SelectRandomCards(bool isRoll, const std::vector<CardPickCard>& table, float balls,
                           const Uniform& uniform);
    // Gives the slots their cards, reversed: the last slot gets the first card drawn.
    void AssignCardSkillIds();

    std::vector<int> currentUnitCardIds;
    float refreshBuffK1 = 0;
    float refreshBuffK2 = 0;

    std::vector<int> selectedCards;
    bool isShowTheLastCardAdBtn = false;
    bool isShowGetAllBallButton = false;
    std::map<int, int> cardSkillIds;  // slot -> card id
    int refreshTimes = 0;
};

}  // namespace Varnel
