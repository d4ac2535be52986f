// battle-sim: plays battles headless on the real content with fixed choices and prints, per chapter, how
// they went; with --campaign it plays the whole game from a fresh profile instead (CampaignPlayer).
// Standard output depends only on the options (the same seed prints the same lines); the speed line goes
// to standard error.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/core/Log.h"
#include "tools/battle-sim/BattleSimulator.h"
#include "tools/battle-sim/CampaignPlayer.h"

namespace {

// Sums over the battles of one chapter, not averages: Print divides them by the battle count when
// the table is written. wins, losses and stalled split the same battles by outcome, so they add up
// to battles as long as no outcome is both won and stalled.
struct ChapterFigures {
    int battles = 0, wins = 0, losses = 0, stalled = 0;
    long waves = 0, turns = 0, balls = 0, cards = 0;
    double gameSeconds = 0;
};

// Writes one table row whose field widths match the header string printed in main; a width changed
// here has to change there too. The first five columns are the chapter and plain counts, the rest
// are shares or averages: 13 wins in 20 battles give 65%, 90 waves give 4.50.
void Print(int chapter, const ChapterFigures& f) {
    // With no battles the divisor becomes 1, so the row shows zeros instead of dividing by zero.
    const double n = f.battles > 0 ? f.battles : 1;
    std::printf("%7d %7d %5d %6d %7d %5.0f%% %6.2f %7.1f %7.1f %6.2f %7.1f\n", chapter, f.battles, f.wins,
                f.losses, f.stalled, 100.0 * f.wins / n, f.waves / n, f.turns / n, f.balls / n, f.cards / n,
                f.gameSeconds / n);
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = VARNEL_CONTENT_DIR;
    int firstChapter = 1, lastChapter = 3, battles = 20, hero = 1, heroLevel = 1;
    std::uint64_t seed = 1;
    float maxMinutes = 30;
    std::string logLevel = "none";
    bool each = false;
    bool campaign = false;
    Varnel::CampaignOptions campaignOptions;
    int shiftHeap = 0;
    CLI::App app{"Plays battles headless with a seed and fixed choices (first affordable card, no revive).",
                 "battle-sim"};
    app.add_option("--content", content, "Staged content root");
    app.add_option("--first-chapter", firstChapter, "First chapter played")->check(CLI::PositiveNumber);
    app.add_option("--last-chapter", lastChapter, "Last chapter played")->check(CLI::PositiveNumber);
    app.add_option("--battles", battles, "Battles per chapter (seeds seed .. seed+N-1)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "First seed");
    app.add_option("--hero", hero, "Hero (character id)")->check(CLI::PositiveNumber);
    app.add_option("--hero-level", heroLevel, "The hero's level")->check(CLI::PositiveNumber);
    app.add_option("--max-minutes", maxMinutes, "Game minutes after which a battle counts as stalled")
        ->check(CLI::PositiveNumber);
    app.add_option("--log-level", logLevel, "debug, info, warning, error or none")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "none"}));
    app.add_flag("--each", each, "Also print one line per battle");
    app.add_flag("--campaign", campaign,
                 "Play the game from a fresh profile the way it leads a player, chapter after chapter");
    app.add_option("--until-chapter", campaignOptions.untilChapter,
                   "The campaign stops once this chapter is cleared")
        ->check(CLI::PositiveNumber);
    app.add_option("--battles-per-day", campaignOptions.battlesPerDay,
                   "Battles in a day of the campaign's simulated time")
        ->check(CLI::PositiveNumber);
    app.add_option("--user-dir", campaignOptions.userDir, "The campaign's user data folder (emptied first)");
    app.add_option("--shift-heap", shiftHeap,
                   "Blocks allocated before the first battle, so that the game's objects lie elsewhere in "
                   "memory (the figures must not change)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--profile", campaignOptions.startProfile,
                   "Start the campaign from this saved profile instead of a fresh one");
    app.add_option("--max-battles", campaignOptions.maxBattles,
                   "The campaign gives up after this many battles")
        ->check(CLI::PositiveNumber);
    // On a bad option or --help this macro prints and returns from main with CLI11's exit code, so
    // the code below works with options that passed their checks.
    CLI11_PARSE(app, argc, argv);

    // Blocks of many sizes, so that every small allocation of the battles moves; kept until the exit.
    std::vector<std::unique_ptr<char[]>> shifted;
    // Block sizes run from 16 to 1015 bytes: 16 for the first, 53 for the second, and 52 for i =
    // 28, where 28 * 37 = 1036 wraps to 36.
    for (int i = 0; i < shiftHeap; ++i) shifted.push_back(std::make_unique<char[]>(16 + (i * 37) % 1000));

    if (campaign) {
        campaignOptions.seed = seed;
        campaignOptions.contentDir = content;
        campaignOptions.logLevel = logLevel;
        if (each)
            campaignOptions.onBattle = [](int number, const Varnel::CampaignBattle& battle) {
                Varnel::CampaignPlayer::PrintBattle(stdout, number, battle);
                // Flushed line by line, so a long campaign can be followed even when standard
                // output goes to a pipe or a file.
                std::fflush(stdout);
            };
        // Noted before the name is filled in, because afterwards the two cases look alike; the
        // flag decides at the end whether the folder is deleted. The process id in the name keeps
        // runs side by side out of each other's profile.
        const bool ownFolder = campaignOptions.userDir.empty();
        if (ownFolder)
            campaignOptions.userDir =
                (std::filesystem::temp_directory_path() / ("varnel-campaign-" + std::to_string(::getpid())))
                    .string();
        const auto start = std::chrono::steady_clock::now();
        int code = 0;
        std::size_t played = 0;
        {
            // The inner block ends the player's life before the clock is read and before its user
            // folder is removed, so its shutdown counts in the time and the removal comes after
            // its destructor. The number of battles is copied out while the player still exists.
            Varnel::CampaignPlayer player(campaignOptions);
            code = player.Play();
            player.Print(stdout);
            played = player.battles().size();
        }
        std::fflush(stdout);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cerr << played << " battles in " << seconds << " s: " << (seconds > 0 ? played / seconds : 0)
                  << " battles/s\n";
        if (ownFolder) std::filesystem::remove_all(campaignOptions.userDir);
        return code;
    }

    plat::Log::SetLevel(plat::Log::ParseLevel(logLevel));
    Varnel::BattleSimulator simulator(content, hero, heroLevel);
    // A level the table does not have would play as level 1.
    const int maxLevel = simulator.HeroMaxLevel();
    // The limit comes from the loaded table, so the check has to wait for the simulator; exit code
    // 2 marks the refused level.
    if (heroLevel > maxLevel) {
        std::fprintf(
            stderr,
            "battle-sim: --hero-level %d is beyond the hero level table (CharactorLv), whose highest "
            "level is %d.\n",
            heroLevel, maxLevel);
        return 2;
    }
    std::printf("hero %d at level %d, %d battles a chapter from seed %llu\n", hero, heroLevel, battles,
                static_cast<unsigned long long>(seed));
    // Rows are held back until the last chapter is done, so the lines of --each come first and the
    // table stays in one piece.
    std::vector<std::pair<int, ChapterFigures>> table;
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    for (int chapter = firstChapter; chapter <= lastChapter; ++chapter) {
        ChapterFigures f;
        for (int i = 0; i < battles; ++i) {
            // The seeds restart with each chapter: with --seed 5 and --battles 3 every chapter
            // plays seeds 5, 6 and 7, which lets chapters be compared on the same seeds.
            const std::uint64_t battleSeed = seed + static_cast<std::uint64_t>(i);
            const Varnel::BattleOutcome o = simulator.Play(chapter, battleSeed, maxMinutes * 60);
            ++played;
            ++f.battles;
            f.wins += o.won;
            f.stalled += o.stalled;
            // A battle is lost when it was neither won nor stalled; the bools add as 0 or 1.
            f.losses += !o.won && !o.stalled;
            f.waves += o.wavesWon;
            f.turns += o.turns;
            f.balls += o.balls;
            f.cards += o.cards;
            f.gameSeconds += o.gameSeconds;
            if (each)
                std::printf("chapter %d seed %llu: %s, waves %d, turns %d, balls %d, cards %d, %.0f s\n",
                            chapter, static_cast<unsigned long long>(battleSeed),
                            o.won ? "won" : (o.stalled ? "stalled" : "lost"), o.wavesWon, o.turns, o.balls,
                            o.cards, o.gameSeconds);
        }
        table.emplace_back(chapter, f);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("chapter battles  wins losses stalled  win%%  waves   turns   balls  cards  game-s\n");
    for (const auto& [chapter, f] : table) Print(chapter, f);
    // Flushed before the speed line, so that a terminal showing both streams keeps the table
    // first.
    std::fflush(stdout);
    std::cerr << played << " battles in " << seconds << " s: " << (seconds > 0 ? played / seconds : 0)
              << " battles/s\n";
    return 0;
}
