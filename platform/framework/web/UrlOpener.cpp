/*
 * Checks a web address and passes it to an installed handler or, without one, to a newly spawned
 * xdg-open process. Open runs IsOpenable first, so a handler sees only addresses that passed. The
 * handler is one process-wide setting.
 */
#include "platform/framework/web/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/core/Log.h"

extern char** environ;

namespace plat {
namespace {
// Held in a function-local static, so it exists on first use whatever the order of static
// initialisation.
std::function<bool(const std::string&)>& Handler() {
    static std::function<bool(const std::string&)> handler;
    return handler;
}
}  // namespace

bool UrlOpener::IsOpenable(const std::string& url) {
    auto starts = [&](const char* prefix) {
        std::size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Read as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control characters.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no blanks or control characters
    return true;
}

void UrlOpener::SetHandler(std::function<bool(const std::string&)> handler) {
    Handler() = std::move(handler);
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open '{}': only http and https pages are opened.", url);
        return false;
    }
    if (Handler()) return Handler()(url);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    // Returns an error number instead of setting errno. Success means the launcher was started,
    // not that a page was shown.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Can not open '{}': xdg-open is not available.", url);
        return false;
    }
    // Reap it in the background; the browser outlives it.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace plat
