/*
 * Turns a chapter's reward text and the player's bonuses into the amounts and drops of a battle
 * result. ParseRewardData reads the text into kinds and counts, scaled down after a loss; the
 * coin, blueprint and equipment functions turn such counts into whole amounts or numbers of draws,
 * and the Draw functions turn those numbers into concrete types and table rows. Key drops come
 * from bonuses alone. Nothing is stored between calls, and random values are handed in by the
 * caller.
 */
#include "GameMain/Scripts/UI/UIBattle/SettlementRewards.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"

namespace Varnel {

namespace {

// Empty parts are kept: "1__3" gives "1", "" and "3", and an empty text gives one empty part, so
// the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The two key kinds have no pair here, so reward text cannot produce them.
std::optional<RewardType> KindOf(const std::string& kind, const std::string& sub) {
    const std::string pair = kind + "_" + sub;
    if (pair == "1_1") return RewardType::Coin;
    if (pair == "1_3") return RewardType::Exp;
    if (pair == "2_0") return RewardType::BluePrint;
    if (pair == "3_0") return RewardType::Equip;
    return std::nullopt;
}

std::optional<float> ParseFloat(const std::string& text) {
    try {
        std::size_t used = 0;
        const float v = std::stof(text, &used);
        // stof stops at the first character it cannot use, so "12abc" would pass as 12 without the
        // length test; "inf" and "nan" parse but are refused as well.
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int Index(float u, int count) {
    // Maps a uniform value to 0 .. count - 1: 0.5 with a count of 5 gives 2. The count must be at
    // least 1, or the clamp bounds would cross.
    return std::clamp(static_cast<int>(u * static_cast<float>(count)), 0, count - 1);
}

// Equipment gives its bonuses in whole (or hundredths of) percents, but they reach the result as floats
// (20 % is 0.2000000030): read back in hundredths of a percent, a 20 % bonus pays 20 % and not a hair more.
constexpr double HundredthsPerWhole = 10000.0;

double HundredthsOfFraction(float fraction) {
    return std::nearbyint(static_cast<double>(fraction) * HundredthsPerWhole);
}

double HundredthsOfPercent(float percent) {
    return std::nearbyint(static_cast<double>(percent) * 100.0);
}

// ceil(count x (1 + bonus)). A float times a whole number of hundredths is exact in double; only the
// division rounds, and the two checks settle the quotient on the true ceiling.
double CeilWithBonus(float count, float bonus) {
    // For 50 coins and a 20 % bonus this is 50 x 12000 = 600000, which divides to exactly 60.
    // Multiplying by the raw float bonus would land slightly above 60 and round up to 61.
    const double product = static_cast<double>(count) * (HundredthsPerWhole + HundredthsOfFraction(bonus));
    if (!std::isfinite(product)) return 0;
    double q = std::ceil(product / HundredthsPerWhole);
    if ((q - 1.0) * HundredthsPerWhole >= product) q -= 1.0;
    if (q * HundredthsPerWhole < product) q += 1.0;
    // Kept within the int range because callers cast the result to int, and an out-of-range cast
    // is undefined.
    return std::clamp(q, -2147483648.0, 2147483647.0);
}

}  // namespace

SettlementRewards::Rewards SettlementRewards::ParseRewardData(const std::string& rewardText, bool isWin,
                                                              int currentWave, int allWaveCount) {
    Rewards rewards;
    if (rewardText.empty()) return rewards;
    for (const std::string& entry : Split(rewardText, '|')) {
        const std::vector<std::string> parts = Split(entry, '_');
        // Parts after the third are ignored.
        if (parts.size() < 3) {
            plat::Log::Warning("Chapter reward entry '{}' is skipped: it needs kind_sub_count", entry);
            continue;
        }
        const std::optional<RewardType> kind = KindOf(parts[0], parts[1]);
        const std::optional<float> count = ParseFloat(parts[2]);
        if (!kind || !count) {
            plat::Log::Warning("Chapter reward entry '{}' is skipped: unknown kind or count", entry);
            continue;
        }
        // The first valid entry of a kind wins; later ones are dropped without a log line, so each
        // kind appears at most once.
        if (std::any_of(rewards.begin(), rewards.end(), [&](const auto& r) { return r.first == *kind; }))
            continue;
        float n = *count;
        if (!isWin) {
            const float share =
                allWaveCount > 0 ? static_cast<float>(currentWave) / static_cast<float>(allWaveCount) : 0.0f;
            // A loss pays the share of waves reached: 50 at wave 3 of 10 becomes 15. Halves go to
            // the even number in the default rounding mode, so 20 at wave 1 of 8 is 2.5 and pays
            // 2. The entry stays in the list even at 0.
            n = std::nearbyint(n * share);
        }
        rewards.emplace_back(*kind, n);
    }
    return rewards;
}

int SettlementRewards::CoinReward(float count, float coinBonus) {
    return static_cast<int>(CeilWithBonus(count, coinBonus));
}

int SettlementRewards::BluePrintDraws(float count, float bluePrintBonus) {
    const double draws = CeilWithBonus(count, bluePrintBonus);
    // A negative count, or a bonus below -100 %, would make the product negative; no draws are
    // made then.
    return draws <= 0 ? 0 : static_cast<int>(draws);
}

int SettlementRewards::EquipDraws(float count) {
    // A fraction counts as a full draw: 2.1 gives 3.
    return count <= 0 ? 0 : static_cast<int>(std::ceil(count));
}

std::vector<int> SettlementRewards::DrawBluePrints(int draws, const Uniform& uniform) {
    std::vector<int> types;
    // Types run from 1 to AllBluePrintCount, and repeats are possible.
    for (int i = 0; i < draws; ++i) types.push_back(1 + Index(uniform(), AllBluePrintCount));
    return types;
}

std::vector<std::pair<int, int>> SettlementRewards::DrawEquips(int draws, int tableSize,
                                                               const Uniform& uniform,
                                                               std::vector<int>* drawn) {
    std::vector<std::pair<int, int>> counts;
    if (draws <= 0) return counts;
    if (tableSize <= 1) {
        plat::Log::Error(
            "The equipment table has {} row(s): no equipment can drop (its first row never does)", tableSize);
        return counts;
    }
    for (int i = 0; i < draws; ++i) {
        // Row 0 is left out: with 5 rows and a value of 0.5 this is 1 + 2 = 3, and the range is 1
        // to 4.
        const int index = 1 + Index(uniform(), tableSize - 1);
        // The optional list receives each draw in order, repeats included, while `counts` merges
        // them per row.
        if (drawn) drawn->push_back(index);
        auto it =
            std::find_if(counts.begin(), counts.end(), [index](const auto& c) { return c.first == index; });
        if (it == counts.end())
            counts.emplace_back(index, 1);
        else
            ++it->second;
    }
    // Most frequent rows first; rows with equal counts keep the order in which they were first
    // drawn.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts;
}

std::pair<int, int> SettlementRewards::KeyDrops(float epicBonus, float rareBonus, float r) {
    // Whole keys for every 100 %, and the rest of the percent as the chance of one more.
    auto drops = [r](float bonus) {
        // Written as a negated test so that a NaN bonus also gives no keys.
        if (!(bonus > 0)) return 0;
        // The cap keeps the whole part at 100000 or less, well inside an int.
        const double hundredths = std::min(HundredthsOfPercent(bonus), 1e9);
        const int whole = static_cast<int>(hundredths / HundredthsPerWhole);
        const double rest = (hundredths - HundredthsPerWhole * whole) / HundredthsPerWhole;
        // A bonus of 250 % is 25000 hundredths: 2 whole keys and a rest of 0.5, so r = 0.3 gives 3
        // keys and r = 0.7 gives 2.
        return whole + (static_cast<double>(r) < rest ? 1 : 0);
    };
    // Both kinds are judged by the same r, so their extra keys are linked: with rests of 0.2 and
    // 0.5, r = 0.3 adds a rare key only, and r = 0.1 adds both.
    return {drops(epicBonus), drops(rareBonus)};
}

}  // namespace Varnel
