#pragma once

#include <functional>

namespace Varnel {

namespace Data {
class UserData;
}

// The road into a battle shared by the battle tab and the continue screen: the level is asked for, the
// loading screen covers its set-up, and when it has played the battle display opens, the chapter becomes
// the profile's current one and the hero is sent.
class BattleEntry {
public:
    // `beforeDisplay` runs first at the loading screen's completion (the battle tab resets the profile
    // there).
    static void Start(int chapter, int wave, bool isResetGame, std::function<void()> beforeDisplay = nullptr);
    // The per-battle profile fields a fresh battle starts from, with the hero's equipped perma card.
    static void ResetBattleProfile(Data::UserData& profile);
};

}  // namespace Varnel
