#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/UI/UIBattle/RewardType.h"

namespace Varnel {

// The reward rules of the battle result: the chapter's reward text scaled by the share of waves reached
// on a loss, the equipment bonuses, the blueprint and equipment draws and the key drops. The result
// screen grants and shows what these answer; nothing here touches the profile.
class SettlementRewards {
public:
    using Rewards = std::vector<std::pair<RewardType, float>>;
    // Uniform values in [0, 1).
    using Uniform = std::function<float()>;
    static constexpr int AllBluePrintCount = 6;

    // "kind_sub_count|..." -> rewards in text order; unreadable or repeated entries are skipped. A loss
    // keeps count x currentWave / allWaveCount, rounded half to even.
    static Rewards ParseRewardData(const std::string& rewardText, bool isWin, int currentWave,
                                   int allWaveCount);
    // Coins with the bonus (a fraction, 0.2 for 20 %), rounded up; the bonus counts to a hundredth of a
    // percent, so that a whole percent gives the whole result.
    static int CoinReward(float count, float coinBonus);
    // Blueprint draws with the bonus, counted as for the coins; none when that is 0 or less.
    static int BluePrintDraws(float count, float bluePrintBonus);
    static int EquipDraws(float count);
    // One blueprint type (1..6) per draw.
    static std::vector<int> DrawBluePrints(int draws, const Uniform& uniform);
    // Indices into an equipment table of `tableSize` rows, never the first row; none (logged) for a table
    // of one row or fewer. Answers (index, count): most drawn first, ties in first-drawn order; `drawn`,
    // when given, receives every drawn index in draw order.
    static std::vector<std::pair<int, int>> DrawEquips(int draws, int tableSize, const Uniform& uniform,
                                                       std::vector<int>* drawn = nullptr);
    // (epic keys, rare keys) from the percentage bonuses (to a hundredth of a percent) and one shared
    // roll r: one key per whole 100 %, one more when r is below the rest.
    static std::pair<int, int> KeyDrops(float epicBonus, float rareBonus, float r);
};

}  // namespace Varnel
