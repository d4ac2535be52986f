#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Base/GameLauncher.h"
#include "platform/core/Coroutine.h"

namespace plat {
class Button;
class MainLoop;
}  // namespace plat

namespace Varnel {

class LevelControl;
class UGuiForm;
enum class EnumUIForm;

// One battle of the campaign.
struct CampaignBattle {
    int chapter = 0;
    bool won = false;
    int wave = 0;                  // the wave the battle reached
    double seconds = 0;            // game seconds from the fight tap to the result's close
    bool progress = false;         // a new wave of the chapter reached, or the chapter cleared
    float attack = 0, health = 0;  // the hero's as the battle began
    int heroLevel = 0, playerLevel = 0;
    int cards = 0;  // card levels the battle ended with
};

struct CampaignOptions {
    std::uint64_t seed = 1;
    int untilChapter = 10;        // the campaign ends once this chapter is cleared
    int battlesPerDay = 8;        // a day of simulated time; the shop's daily claims renew with it
    int maxBattles = 600;         // a campaign that has not got there by then gives up
    float maxBattleMinutes = 45;  // game minutes after which a battle counts as stalled
    std::string contentDir;
    std::string userDir;       // emptied first: every campaign starts from a fresh profile
    std::string startProfile;  // a saved profile to start from instead (for tuning)
    std::string logLevel = "none";
    // Told of each battle as it ends (its number from 1).
    std::function<void(int, const CampaignBattle&)> onBattle;
};

// A main-screen function and the battle after which it was unlocked.
struct CampaignUnlock {
    std::string name;
    int battle = 0;
    int chapter = 0;
};

// One chapter: the battles played in it until its first clear, and the player then.
struct CampaignChapter {
    int chapter = 0;
    int battles = 0, won = 0, lost = 0;
    bool cleared = false;
    double hours = 0;  // simulated play time of the whole campaign at the first clear
    std::vector<std::pair<int, int>> heroLevels;  // unlocked hero -> level
    int hero = 0;                                 // the hero that fought
    float attack = 0, health = 0;                 // its attack and health as the winning battle began
    double coins = 0;
    int gems = 0;
    int longestWithoutProgress = 0;
};

// The game played from a fresh profile the way it leads a player: the real game headless in this process,
// driven through its screens. It fights the current chapter (the next one once a chapter is cleared),
// answers the card picks, the revive offer and the result screen by fixed rules, watches the rewarded ads
// the game offers to the end, and after every battle spends what it holds on the main screen by a fixed
// priority. Every rule it applies is the game's own: it presses the buttons the screens show and calls
// what they call; it computes no price or reward itself. The rules are listed in CampaignPlayer.cpp.
class CampaignPlayer : public GameLauncher {
public:
    explicit CampaignPlayer(CampaignOptions options);
    ~CampaignPlayer() override;

    // Plays the campaign; answers the exit code (0: the chapter was cleared).
    int Play();

    const std::vector<CampaignBattle>& battles() const { return m_battles; }
    const std::vector<CampaignChapter>& chapters() const { return m_chapters; }
    // Why the campaign stopped early; empty when it got there.
    const std::string& failure() const { return m_failure; }
    int days() const { return m_day + 1; }
    int adsWatched() const { return m_ads; }
    double hours() const;
    // The main-screen functions unlocked, in the order they were.
    const std::vector<CampaignUnlock>& unlocked() const { return m_unlocked; }
    // The chapter-by-chapter table and the summary.
    void Print(std::FILE* out) const;
    static void PrintBattle(std::FILE* out, int number, const CampaignBattle& battle);

protected:
    void OnLoopReady(plat::MainLoop& loop) override;
    void OnStopping() override;

private:
    static LaunchOptions LaunchFor(const CampaignOptions& options);
    plat::Coroutine Campaign();
    plat::Coroutine Session();
    plat::Coroutine Fight();
    plat::Coroutine AnswerCardPick();
    plat::Coroutine ClaimShop();
    plat::Coroutine BuyUpgrades();
    plat::Coroutine LevelHeroes();
    plat::Coroutine BuyHeroPages();
    plat::Coroutine ImproveGear();
    plat::Coroutine OpenChests();
    plat::Coroutine ClaimChapterChests();
    // Waits until `done` holds; past `seconds` of play the campaign fails naming `what`.
    plat::Coroutine Until(std::string what, std::function<bool()> done, float seconds = 30);
    plat::Coroutine Frames(int frames);
    // Opens a main-screen tab (when the player can tap it) and waits for its screen; false: locked.
    bool OpenTab(int tab);
    plat::Coroutine WaitForTab(int tab, EnumUIForm screen);

    // Every frame: ad overlays watched to their end and closed, reward and notice popups tapped away,
    // the finger on a ball board.
    void Background();
    void HoldDropper();
    void Fail(const std::string& why);
    bool AtMainScreen() const;
    LevelControl* Control() const;
    void RecordBattle(int chapter, bool won, int wave, double seconds);
    void RecordClear();
    void NoteUnlocks();
    void AdvanceDay();
    std::int64_t ClockTicks() const;

    CampaignOptions m_campaign;
    std::vector<CampaignBattle> m_battles;
    std::vector<CampaignChapter> m_chapters;
    std::string m_failure;
    std::vector<CampaignUnlock> m_unlocked;
    bool m_finished = false;
    int m_day = 0;
    int m_battlesToday = 0;
    int m_ads = 0;
    bool m_overlaySeen = false;
    double m_dayStartRealTime = 0;
    std::int64_t m_dayStartTicks = 0;
    double m_boardSeconds = 0;
    double m_playedSeconds = 0;
    std::vector<std::pair<int, double>> m_popupSeen;  // form id -> real time first seen open
};

}  // namespace Varnel
