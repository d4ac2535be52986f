#pragma once

#include <filesystem>
#include <string>

// The real game run headless as its own process, as a player's machine would run it.
struct GameProcess {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string log;    // stdout and stderr

    // `arguments` follow "--headless --log-level info" (quote paths); the output is kept in `logFile`.
    static GameProcess Run(const std::string& arguments, const std::filesystem::path& logFile);
    // The end of the log, for failure messages.
    std::string Tail(std::size_t bytes = 4000) const {
        return log.substr(log.size() > bytes ? log.size() - bytes : 0);
    }
};
