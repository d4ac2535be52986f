/*
 * Works out where the program keeps user data and where it reads content. Folders set explicitly
 * win; otherwise the user folder comes from the environment and the content folder from the
 * executable's location. The answers are computed anew on each call, and the mutex guards the two
 * stored overrides.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <unistd.h>

#include "platform/core/AppIdentity.h"
#include "platform/core/Log.h"

namespace plat {
namespace {
std::mutex g_mutex;
std::filesystem::path g_userDir;
std::filesystem::path g_contentRoot;
}  // namespace

void Paths::SetUserDataDir(std::filesystem::path dir) {
    std::lock_guard lock(g_mutex);
    g_userDir = std::move(dir);
}

void Paths::SetContentRoot(std::filesystem::path dir) {
    std::lock_guard lock(g_mutex);
    g_contentRoot = std::move(dir);
}

// Only builds the path and touches no disk. With no override, no usable XDG_DATA_HOME and a home
// of /home/u, the result is /home/u/.local/share/ plus the identity's folder. Empty means no
// source was usable.
std::filesystem::path Paths::ResolveUserDataDir(const std::string& overrideDir, const char* xdgDataHome,
                                                const char* home) {
    if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
    // By the XDG base-directory rules a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / AppIdentity::Get().folder;
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / AppIdentity::Get().folder;
    return {};
}

std::filesystem::path Paths::UserDataDir() {
    std::filesystem::path dir;
    {
        std::lock_guard lock(g_mutex);
        dir = ResolveUserDataDir(g_userDir.string(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    }
    if (dir.empty()) {
        Log::Error("No user data folder: neither --user-dir, XDG_DATA_HOME nor HOME is set.");
        return {};
    }
    std::error_code ec;
    // A folder that already exists is not an error, so repeated calls succeed.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        Log::Error("Can not create user data folder '{}': {}.", dir.string(),
                   ec ? ec.message() : "not a folder");
        // Callers must check for an empty path, which here means the folder is not available.
        return {};
    }
    return dir;
}

std::filesystem::path Paths::ContentRoot() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_contentRoot.empty()) return g_contentRoot;
    }
    std::filesystem::path exe = ExecutableDir();
    // If the executable can't be located, the relative path is resolved against the working
    // directory.
    return exe.empty() ? std::filesystem::path("content") : exe / "content";
}

std::filesystem::path Paths::ExecutableDir() {
    std::error_code ec;
    // On Linux this link points to the running binary, whatever the working directory is.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

}  // namespace plat
