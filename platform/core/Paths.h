#pragma once

#include <filesystem>
#include <string>

namespace plat {

// Where the game reads its content and keeps the player's files.
//   user data: --user-dir, else $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder> (made when missing;
//              the folder is AppIdentity's)
//   content:   --content, else <folder of the executable>/content
class Paths {
public:
    // An empty path clears the override.
    static void SetUserDataDir(std::filesystem::path dir);
    static void SetContentRoot(std::filesystem::path dir);

    // Resolved on each call, so changes of the override or the environment show at once. Empty when no
    // folder can be found or made (logged).
    static std::filesystem::path UserDataDir();
    static std::filesystem::path ContentRoot();

    // Resolution without side effects, for tests: from an override, XDG_DATA_HOME and HOME.
    static std::filesystem::path ResolveUserDataDir(const std::string& overrideDir, const char* xdgDataHome,
                                                    const char* home);

    static std::filesystem::path ExecutableDir();
};

}  // namespace plat
