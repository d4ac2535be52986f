#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "GameMain/Scripts/Base/HeadlessBattleWorld.h"
#include "platform/core/MainLoop.h"

namespace plat {
class EventPool;
}  // namespace plat

namespace Varnel {

class LevelControl;

// What one battle came to.
struct BattleOutcome {
    bool won = false;
    bool stalled = false;  // game time ran out before the battle was decided
    int wavesWon = 0;
    int turns = 0;  // sides played, player's and enemies' together
    int balls = 0;  // balls earned (drops collected by the cup and balls landed by the boards)
    int cards = 0;  // cards bought
    float gameSeconds = 0;
};

// One chapter played headless on the real game scene and content, the way a player with fixed choices
// would: the first affordable card of every pick, no revive, the finger swept across every ball board. Each
// battle gets a fresh world, profile and random seed, so a seed always plays the same battle.
class BattleSimulator {
public:
    BattleSimulator(std::filesystem::path contentDir, int heroId, int heroLevel);
    ~BattleSimulator();

    BattleOutcome Play(int chapter, std::uint64_t seed, float maxGameSeconds);
    // The highest level of the content's hero level table (a world is set up to read it).
    int HeroMaxLevel();

private:
    void SetUpWorld(std::uint64_t seed);
    void TearDownWorld();
    void AnswerCardPick(BattleOutcome& outcome);
    void HoldDropper();

    std::filesystem::path m_contentDir;
    std::filesystem::path m_userDir;
    int m_heroId;
    int m_heroLevel;
    std::unique_ptr<HeadlessBattleWorld> m_world;
    plat::MainLoop* m_loop = nullptr;
    LevelControl* m_control = nullptr;
    plat::EventPool* m_events = nullptr;
    float m_boardSeconds = 0;
    float m_spent = 0;
};

}  // namespace Varnel
