/*
 * Checks a resource name as text first, then walks it below the root on disk looking for symbolic
 * links. The first failed test ends the work and supplies the reason, if the caller asked for one.
 */
#include "platform/core/SafeResourcePath.h"

#include <system_error>

namespace plat {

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
    // The <= lets a trailing slash be seen: for "a/" the second pass starts at 2, the size of the
    // name, finds an empty segment and refuses it.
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

std::optional<std::filesystem::path> ConfinedPath(const std::filesystem::path& root, std::string_view name,
                                                  std::string* why) {
    if (!IsSafeResourceName(name, why)) return std::nullopt;
    // Only the parts added below root are tested, so root itself may be a link.
    std::filesystem::path path = root;
    std::filesystem::path relative{std::string(name)};
    bool exists = true;
    for (const auto& part : relative) {
        path /= part;
        if (!exists) continue;  // below a missing folder nothing can be a link
        std::error_code ec;
        // symlink_status reports on the link itself; status would follow it and hide it.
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

}  // namespace plat
