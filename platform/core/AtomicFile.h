#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Crash-safe file writing: bytes are flushed to disk before a rename puts them in place, and the folder
// is flushed after it, so a reader sees the old file or the new one, never a torn one.
class AtomicFile {
public:
    // Creates or truncates `file`, writes all of `bytes` and flushes them. Not atomic on its own: the
    // caller renames the file into place. False with `error` set to the system's reason. With
    // followLinks off, a symbolic link at `file` is refused rather than written through.
    static bool WriteDurable(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                             bool followLinks = true);

    // Like WriteDurable, but whatever is at `file` is removed first (a link itself, never its target) and
    // the file is then created exclusively, so a link planted meanwhile makes it fail instead of being
    // written through.
    static bool CreateDurable(const std::filesystem::path& file, std::string_view bytes, std::string& error);

    // A rename is only durable once the folder that holds it is flushed.
    static void SyncFolder(const std::filesystem::path& folder);

    // Writes `bytes` to "<target>.tmp" (never through a link), flushes it and renames it over `target`,
    // creating the folder first. On failure the temporary file is removed and `error` says why.
    static bool Replace(const std::filesystem::path& target, std::string_view bytes, std::string* error);
};

}  // namespace plat
