#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Varnel {

// How the game was asked to run (from the command line).
struct LaunchOptions {
    bool headless = false;              // no window; the virtual clock (1/60 s a frame, as fast as possible)
    int frames = -1;                    // stop after this many frames; -1: until quit
    std::optional<std::uint64_t> seed;  // the random source's seed; else from the clock
    std::string userDir;                // overrides the user data folder
    std::string contentDir;             // overrides the content root
    std::string logLevel = "info";
    std::string autoplayFile;   // a script of taps and waits (read by the autoplay driver)
    std::string screenshotDir;  // where the software renderer writes PNGs
    bool devTools = false;      // the GM operations and test pages the game carries for testing
};

}  // namespace Varnel
