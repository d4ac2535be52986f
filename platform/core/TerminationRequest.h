#pragma once

namespace plat {

// SIGTERM and SIGINT ask the process to stop the way a normal quit does (leaving the current state and
// saving) instead of killing it where it stands. The handler only sets a flag; the main loop reads it.
class TerminationRequest {
public:
    static void Install();
    // Puts back the handlers Install replaced (a process that goes on after the game, as a test does).
    static void Uninstall();
    static bool Requested();
    static void Clear();
};

}  // namespace plat
