#pragma once

#include <string>

namespace plat {

// The names of the program the platform runs: its window title, the folder of its user data and the
// first word of its save files. The launcher sets them before anything is shown, read or written.
class AppIdentity {
public:
    struct Names {
        std::string title = "Application";
        std::string folder = "application";  // under $XDG_DATA_HOME or ~/.local/share
        std::string saveMagic = "APPSAVE";   // no spaces
    };

    static void Set(Names names);
    static const Names& Get();
};

}  // namespace plat
