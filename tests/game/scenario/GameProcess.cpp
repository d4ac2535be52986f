#include "GameProcess.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/TestFiles.h"

GameProcess GameProcess::Run(const std::string& arguments, const std::filesystem::path& logFile) {
    // A fixed locale, so that a fresh start picks the same language on every machine.
    std::string command = std::string("LC_ALL=C LANG=C '") + VARNEL_EXECUTABLE +
                          "' --headless --log-level info " + arguments + " > '" + logFile.string() + "' 2>&1";
    GameProcess run;
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = ReadFileBytes(logFile);
    return run;
}
