/*
 * Turns the command line into launch options, then either prints one report and stops or runs the
 * game with its display. The checks attached to the options reject bad values during parsing, so
 * the code after it works on accepted values. The reports come in a fixed order, types, fields,
 * then one template, and the first one asked for ends the program before a launcher exists. An
 * exception that escapes the game is logged as fatal and gives exit code 1.
 */
#include <charconv>
#include <climits>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "GameMain/Scripts/Base/GameLauncher.h"
#include "app/ComponentReport.h"
#include "app/RenderSetup.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {

// A seed is a whole number that fits: "-1" or an overflowing one must not become some other seed.
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    // Success needs the parser to reach the end of the text: "12x" stops at the x, "-1" has no
    // digit where an unsigned number must start, and 18446744073709551616 is one past the range.
    // In these cases the result is false.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    Varnel::LaunchOptions options;
    CLI::App app{"Varnel: hero battles, waves of enemies and a ball board.", "varnel"};
    app.add_flag("--headless", options.headless,
                 "Run without a window, on the virtual clock (1/60 s per frame)");
    app.add_option("--frames", options.frames,
                   "Stop after N frames; -1 (the default): run until the game quits")
        ->check(CLI::Range(-1, INT_MAX));
    std::string seedText;
    auto* seedOption =
        app.add_option("--seed", seedText, "Seed of the random source, 0 to 2^64-1 (default: from the clock)")
            ->check(CLI::Validator(
                [](std::string& text) {
                    // This number is thrown away. The validator wants only the verdict, and in
                    // CLI11 an empty string means that the value is accepted.
                    std::uint64_t seed = 0;
                    return ParseSeed(text, seed) ? std::string()
                                                 : "'" + text + "' is not a whole number from 0 to 2^64-1";
                },
                "SEED"));
    // An empty value names nothing: it must not quietly stand for the default.
    const CLI::Validator notEmpty(
        [](std::string& text) {
            return text.empty() ? std::string("an empty value names nothing") : std::string();
        },
        "NOT EMPTY");
    app.add_option("--user-dir", options.userDir, "User data folder (default: $XDG_DATA_HOME/varnel)")
        ->check(notEmpty);
    app.add_option("--content", options.contentDir, "Content root (default: <executable folder>/content)")
        ->check(notEmpty);
    app.add_option("--log-level", options.logLevel, "debug, info, warning, error, fatal or none")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "fatal", "none", "off"}));
    app.add_option("--autoplay", options.autoplayFile, "Script of taps and waits that drives the game")
        ->check(notEmpty);
    app.add_option("--screenshot-dir", options.screenshotDir,
                   "Folder for screenshots of the software renderer")
        ->check(notEmpty);
    bool listTypes = false;
    app.add_flag("--list-types", listTypes,
                 "Print the component types this build knows, one a line, and stop");
    bool listFields = false;
    app.add_flag("--list-fields", listFields,
                 "Print each component type and the template fields it reads, one type a line, and stop");
    std::string instantiate;
    app.add_option("--instantiate", instantiate,
                   "Instantiate the template at this asset path, print its objects and components, and stop");
    app.add_flag("--dev-tools", options.devTools, "Show the GM operations and test pages (for testing)");
    // The macro returns from main by itself, after printing, both for a parse error and for the
    // help text.
    CLI11_PARSE(app, argc, argv);
    // The seed is set only when the option was given, so an explicit 0 stays distinct from no seed
    // at all.
    if (*seedOption) {
        std::uint64_t seed = 0;
        // The result needs no check here, since the validator has already parsed the same text.
        ParseSeed(seedText, seed);
        options.seed = seed;
    }
    if (listTypes) {
        ComponentReport::ListTypes(std::cout);
        return 0;
    }
    if (listFields) {
        ComponentReport::ListFields(std::cout);
        return 0;
    }
    if (!instantiate.empty()) {
        // The root must be set before ContentRoot() is read on the next line.
        if (!options.contentDir.empty()) plat::Paths::SetContentRoot(options.contentDir);
        return ComponentReport::Instantiate(plat::Paths::ContentRoot().string(), instantiate, std::cout);
    }

    try {
        RenderLauncher launcher(options);
        return launcher.Run();
    } catch (const plat::FrameworkException& e) {
        // Handlers are tried from top to bottom, so the specific one stands before the general
        // one.
        plat::Log::Fatal("{}", e.what());
    } catch (const std::exception& e) {
        plat::Log::Fatal("Unexpected failure: {}", e.what());
    }
    return 1;
}
