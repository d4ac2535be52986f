/*
 * Keeps resource files inside their root folder and replaces them whole. A name is first checked
 * as text, then joined to the root while each existing step on disk is tested for symbolic links.
 * Writing is separate: it takes a finished path and does not check it, so a path built from a
 * resource name should come from ConfinedPath first.
 */
#include "platform/framework/resource/SafeResourcePath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace plat {

// Accepts only relative names with forward slashes and no empty, "." or ".." segment, so joining
// one to a root can't climb out of it. The reason goes to why, which may be null.
bool IsSafeResourceName(std::string_view name, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.empty()) return refuse("empty name");
    if (name.find('\0') != std::string_view::npos) return refuse("name holds a NUL");
    if (name.front() == '/') return refuse("absolute path");
    if (name.find('\\') != std::string_view::npos) return refuse("backslash in name");
    if (name.size() >= 2 && name[1] == ':') return refuse("drive in name");
    std::size_t start = 0;
    // The test is <= so that a trailing slash is seen: for "a/" the second pass starts at 2, the
    // size, finds an empty segment and refuses the name.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty()) return refuse("empty path segment");
        if (segment == "." || segment == "..") return refuse("relative segment '.' or '..'");
        start = end + 1;
        if (end == name.size()) break;
    }
    return true;
}

// Returns the joined path even when the file doesn't exist yet, so it serves for writing too. The
// root itself isn't tested and may be a link.
std::optional<std::filesystem::path> ConfinedPath(const std::filesystem::path& root, std::string_view name,
                                                  std::string* why) {
    if (!IsSafeResourceName(name, why)) return std::nullopt;
    std::filesystem::path path = root;
    std::filesystem::path relative{std::string(name)};
    bool exists = true;
    for (const auto& part : relative) {
        path /= part;
        if (!exists) continue;  // below a missing folder nothing can be a link
        std::error_code ec;
        // symlink_status doesn't follow the last component but does follow earlier ones, so the
        // walk has to test each folder from the top down.
        auto status = std::filesystem::symlink_status(path, ec);
        if (ec || !std::filesystem::exists(status)) {
            exists = false;
            continue;
        }
        if (std::filesystem::is_symlink(status)) {
            if (why) *why = "symbolic link on the way: " + path.string();
            return std::nullopt;
        }
    }
    return path;
}

// Writes a temporary file beside the target and renames it over, so a reader finds the old content
// or the new, never half. Calls for one target share the temporary name and must not overlap.
bool WriteFileAtomically(const std::filesystem::path& target, const void* data, std::size_t size,
                         std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " '" + target.string() + "': " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    // ec isn't looked at here: if the folder is missing, the open below fails and reports it.
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temp = target;
    temp += ".tmp";
    // O_TRUNC clears a leftover from an interrupted run, and O_NOFOLLOW makes the open fail if the
    // temporary name is a link.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail("Can not create");
    const auto* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop moves on by n and repeats; a signal
        // before any byte is written just retries.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            std::filesystem::remove(temp, ec);
            return fail("Can not write");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::filesystem::remove(temp, ec);
        return fail("Can not flush");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        return fail("Can not rename into");
    }
    // Flushing the folder makes the rename itself durable. The file is already in place, so a
    // failure here doesn't change the result.
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace plat
