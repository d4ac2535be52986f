#pragma once

#include <filesystem>

namespace Varnel {

// The user folder of a headless run (tests, benchmarks): emptied, holding the settings of a player who has
// accepted the terms and chosen English, so that the run starts at the main screen.
class HeadlessUser {
public:
    // False (logged) when the settings could not be saved.
    static bool Prepare(const std::filesystem::path& userDir);
};

}  // namespace Varnel
