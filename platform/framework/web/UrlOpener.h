#pragma once

#include <functional>
#include <string>

namespace plat {

// Opens a web page in the desktop's browser: only http and https addresses, handed to xdg-open as one
// argument (no shell ever sees it). Headless runs and tests install a recorder instead.
class UrlOpener {
public:
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);
    // Replaces the launcher (null: back to xdg-open).
    static void SetHandler(std::function<bool(const std::string&)> handler);
};

}  // namespace plat
