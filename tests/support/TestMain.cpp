#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/AppIdentity.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No window or sound device in the tests, unless the caller asks for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game's names, as its launcher sets them, also for the platform's suites.
    plat::AppIdentity::Set({"Varnel", "varnel", "VARNELSAVE"});
    // Tests read their own log captures; keep stderr quiet unless asked.
    if (const char* level = std::getenv("VARNEL_TEST_LOG")) {
        plat::Log::SetLevel(plat::Log::ParseLevel(level));
    } else {
        plat::Log::SetLevel(plat::LogLevel::Warning);
    }
    return RUN_ALL_TESTS();
}
